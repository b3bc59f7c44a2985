/*
 * Compares two dates and, on refusal, marks the last day's input, informs the command and moves
 * the focus there.
 */
#include "ui/PeriodCheck.h"

#include "core/Format.h"
#include "core/LocalTime.h"
#include "ui/CommandRefusal.h"
#include "ui/DateInput.h"
#include "ui/Inputs.h"

namespace korvane {

bool TakePeriod(QDate first, DateInput* last, const QString& firstDay, QAbstractButton* command)
{
    // A missing date passes, as does a period of one day, where both dates are equal.
    if (!first.isValid() || !last->Date().isValid() || last->Date() >= first)
        return true;
    ui::ShowRefusal(last, QString("Der %1 liegt vor %2, dem %3.")
                              .arg(FormatDate(LocalTime(last->Date())), firstDay, FormatDate(LocalTime(first))));
    ui::SayRefused(command, last);
    last->setFocus();
    return false;
}

void EndPeriodRefusal(DateInput* last)
{
    if (last->IsReadable())
        ui::ShowRefusal(last, {});
}

} // namespace korvane
