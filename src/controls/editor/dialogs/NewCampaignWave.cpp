#include "controls/editor/dialogs/NewCampaignWave.h"

#include "controls/inputs/KorDateTime.h"
#include "controls/inputs/SelectBox.h"
#include "ui/FormPanel.h"
#include "ui/Inputs.h"
#include "ui/Labels.h"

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

    auto* followUp = new FormPanel{Wide(m_activities), {"Verantwortlich", m_employee}};
    followUp->hide();
    connect(m_responses, &QCheckBox::toggled, followUp, &QWidget::setVisible);
    SetBody(new FormPanel{Wide("Name", m_name),
                          Wide("Beschreibung", m_description),
                          {"Beginn", m_start},
                          {"Fällig am", m_due},
                          Wide(m_responses),
                          Wide(followUp)});
    SetPreferredSize(580);
    AddOkCancel("Anlegen");
}

void NewCampaignWave::OnOk()
{
    m_start->Finish();
    m_due->Finish();
    Accept({m_name->text(), m_description->text(), m_start->Value(), m_due->Value(), m_employee->Id(),
            m_responses->isChecked(), m_responses->isChecked() && m_activities->isChecked()});
}

} // namespace korvane
