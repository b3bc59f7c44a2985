/*
 * Asks up to which day a plan is stored and whether an order counts by its first or its last day.
 * The constructor proposes the plan's last day and turns the switch on. OK checks the chosen day
 * against the fixed first day, then returns both answers as one SaveChoice.
 */
#include "features/planner/DistributeOrdersDialog.h"

#include "core/Format.h"
#include "ui/DateInput.h"
#include "ui/FormPanel.h"
#include "ui/Inputs.h"
#include "ui/Labels.h"
#include "ui/PeriodCheck.h"
#include "ui/ToggleSwitch.h"

namespace korvane {

DistributeOrdersDialog::DistributeOrdersDialog(LocalTime firstDate, LocalTime lastDate)
    : ResultDialog("Planung speichern"),
      m_firstDate(firstDate.ToQDate()),
      m_lastDate(ui::DateEdit("calendarDatePicker")),
      m_startDateMethod(new ToggleSwitch("toggleSwitch", "Nach dem ersten Tag eines Auftrags entscheiden"))
{
    m_lastDate->SetDate(lastDate.ToQDate());
    m_startDateMethod->setChecked(true);
    SetBody(ui::Column{ui::Paragraph(QString("Der Plan beginnt am %1. Aufträge nach dem letzten Tag bleiben "
                                             "ungespeichert und für Sie gesperrt.")
                                         .arg(FormatDate(firstDate))),
                       new FormPanel{{"Speichern bis einschließlich", m_lastDate}}, m_startDateMethod});
    m_save = AddOkButton("Speichern", "btnOk");
    AddCancelButton("Abbrechen", "btnCancel");
}

void DistributeOrdersDialog::OnOk()
{
    // A period that TakePeriod refuses ends here, so the caller receives no choice for it.
    if (!TakePeriod(m_firstDate, m_lastDate, "dem ersten Tag des Plans", m_save))
        return;
    Accept({LocalTime(m_lastDate->Date()), m_startDateMethod->isChecked()});
}

} // namespace korvane
