#pragma once

#include "core/LocalTime.h"
#include "ui/Dialog.h"

namespace korvane {

class DateInput;
class ToggleSwitch;

/// Up to which day a planning result is stored, and whether an order counts by its first or its last day.
struct SaveChoice
{
    LocalTime LastDate;
    bool StartDateMethod = true;
};

class DistributeOrdersDialog : public ResultDialog<SaveChoice>
{
public:
    DistributeOrdersDialog(LocalTime firstDate, LocalTime lastDate);

private:
    void OnOk() override;

    QDate m_firstDate;
    DateInput* m_lastDate;
    QPushButton* m_save;
    ToggleSwitch* m_startDateMethod;
};

} // namespace korvane
