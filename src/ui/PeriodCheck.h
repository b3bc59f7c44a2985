#pragma once

#include <QDate>
#include <QString>

class QAbstractButton;

namespace korvane {

class DateInput;

/// A period whose last day lies before its first is refused before anything is read, locked or written: the last
/// day's input says why where it stands, and the command that needs it says that it has not run. True when the
/// period holds. `firstDay` names the first day in the reason.
bool TakePeriod(QDate first, DateInput* last, const QString& firstDay, QAbstractButton* command);

/// Takes back the refusal of `TakePeriod` once one of the dates has changed, unless the input refuses its own text.
void EndPeriodRefusal(DateInput* last);

} // namespace korvane
