#pragma once

#include "core/LocalTime.h"
#include "ui/Dialog.h"

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace korvane {

class KorDateTime;
class SelectBox;

struct CampaignWaveInput
{
    QString CampaignName;
    QString CampaignDescription;
    LocalTime StartDate;
    LocalTime DueDate;
    int EmployeeId = 0;
    bool CreateResponses = false;
    bool CreateActivities = false;
};

/// Asks for the values of a new campaign wave; the caller creates it. It is confirmed only with an employee in charge
/// and a period that does not end before it begins.
class NewCampaignWave : public ResultDialog<CampaignWaveInput>
{
public:
    explicit NewCampaignWave(const QString& name = {}, const QString& description = {});

protected:
    void OnOk() override;

private:
    QLineEdit* m_name;
    QLineEdit* m_description;
    KorDateTime* m_start;
    KorDateTime* m_due;
    SelectBox* m_employee;
    QCheckBox* m_responses;
    QCheckBox* m_activities;
    QPushButton* m_ok;
};

} // namespace korvane
