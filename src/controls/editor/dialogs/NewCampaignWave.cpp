#include "controls/editor/dialogs/NewCampaignWave.h"

#include "controls/inputs/KorDateTime.h"
#include "controls/inputs/SelectBox.h"
#include "ui/CommandRefusal.h"
#include "ui/FormPanel.h"
#include "ui/Inputs.h"
#include "ui/Labels.h"
#include "ui/PeriodCheck.h"

namespace korvane {

NewCampaignWave::NewCampaignWave(const QString& name, const QString& description)
    : ResultDialog("Neue Kampagnenwelle"),
      m_name(ui::LineEdit("textboxName")),
      m_description(ui::LineEdit("textboxDescription")),
      m_start(ui::Named("dateStart", new DateTimePicker)),
      m_due(ui::Named("dateDue", new DateTimePicker)),
      m_employee(ui::Named("textboxEmployee", new SelectBox("KorvaneEmployee", SelectBox::Picker::Flyout))),
      m_responses(ui::CheckBox("checkboxResponse", "Rückmeldungen anlegen")),
      m_activities(ui::CheckBox("checkboxActivity", "Dazu Aktivitäten anlegen"))
{
    using namespace ui;
    m_name->setText(name);
    m_description->setText(description);
    m_start->SetValue(LocalTime::Now());
    m_due->SetValue(LocalTime::Now());

    m_activities->hide();
    connect(m_responses, &QCheckBox::toggled, m_activities, &QWidget::setVisible);
    // The wave and every response it makes carry the employee in charge.
    SetBody(new FormPanel{Wide("Name", m_name),
                          Wide("Beschreibung", m_description),
                          {"Beginn", m_start},
                          {"Fällig am", m_due},
                          {"Verantwortlich", m_employee},
                          Wide(m_responses),
                          Wide(m_activities)});
    SetPreferredSize(580);
    m_ok = AddOkButton("Anlegen");
    AddCancelButton();

    for (KorDateTime* date : {m_start, m_due})
        connect(date, &KorDateTime::Changed, this, [this] { EndPeriodRefusal(m_due->DateField()); });
    connect(m_employee, &SelectBox::IdChanged, this, [this] { ui::ShowRefusal(m_employee, {}); });
}

void NewCampaignWave::OnOk()
{
    m_start->Finish();
    m_due->Finish();
    if (!TakePeriod(m_start->Value().ToQDate(), m_due->DateField(), "dem Beginn", m_ok))
        return;
    if (m_employee->Id() <= 0) {
        ui::ShowRefusal(m_employee, "Bitte wählen Sie, wer die Welle verantwortet.");
        ui::SayRefused(m_ok, m_employee);
        m_employee->setFocus();
        return;
    }
    Accept({m_name->text(), m_description->text(), m_start->Value(), m_due->Value(), m_employee->Id(),
            m_responses->isChecked(), m_responses->isChecked() && m_activities->isChecked()});
}

} // namespace korvane
