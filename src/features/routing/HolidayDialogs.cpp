/*
 * Holds two input dialogs that pass holidays to their caller as a result: one collects a whole
 * year's public holidays for a federal state, the other edits a single holiday.
 */
#include "features/routing/HolidayDialogs.h"

#include "planning/calendar/HolidayDays.h"
#include "ui/DateInput.h"
#include "ui/FormPanel.h"
#include "ui/Inputs.h"

namespace korvane {

GetExtraHolidaysDialog::GetExtraHolidaysDialog()
    : ResultDialog("Gesetzliche Feiertage übernehmen"),
      m_year(ui::SpinBox("datePicker", 1900, 2199)),
      m_state(ui::ComboBox("comboState", HolidayDays::States()))
{
    m_year->setValue(LocalTime::Today().Year());
    m_state->setPlaceholderText("Bitte wählen");
    // No state is preselected, so the placeholder shows and the user has to choose; OnOk relies on
    // -1 to notice a missing choice.
    m_state->setCurrentIndex(-1);
    SetBody(new FormPanel{{"Jahr", m_year}, {"Bundesland", m_state}});
    AddOkButton("Übernehmen", "btnOK");
    AddCancelButton("Abbrechen", "btnCancel");
}

void GetExtraHolidaysDialog::OnOk()
{
    // Returning before Accept keeps the dialog open, and the choice can be made up for.
    if (m_state->currentIndex() < 0)
        return ShowError("Bitte wählen Sie ein Bundesland.");
    std::vector<Holiday> holidays;
    // The loop asks for each day of the year, 365 or 366 of them, and stops when the next day
    // falls into another year. This is what puts the result in date order.
    for (LocalTime day(m_year->value(), 1, 1); day.Year() == m_year->value(); day = day.AddDays(1)) {
        if (const QString name = HolidayDays::GetHoliday(m_state->currentText(), day); !name.isEmpty())
            holidays.push_back({day, name});
    }
    Accept(std::move(holidays));
}

ExtraHolidayDialog::ExtraHolidayDialog(const Holiday& holiday)
    : ResultDialog("Feiertag bearbeiten"), m_date(ui::DateEdit("datePicker")), m_name(ui::LineEdit("textBoxName"))
{
    // A holiday without a date starts at today, so the dialog also serves for a new entry.
    m_date->SetDate((holiday.HolidayDate.IsSet() ? holiday.HolidayDate : LocalTime::Today()).ToQDate());
    m_name->setText(holiday.HolidayName);
    SetBody(new FormPanel{{"Datum", m_date}, {"Bezeichnung", m_name}});
    AddOkButton("OK", "btnOK");
    AddCancelButton("Abbrechen", "btnCancel");
}

void ExtraHolidayDialog::OnOk()
{
    // An absent text would leave the stored name as it is.
    Accept({LocalTime(m_date->Date()), m_name->text().isEmpty() ? QString("") : m_name->text()});
}

} // namespace korvane
