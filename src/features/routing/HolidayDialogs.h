#pragma once

#include "core/LocalTime.h"
#include "ui/Dialog.h"

class QComboBox;
class QLineEdit;
class QSpinBox;

namespace korvane {

class DateInput;

struct Holiday
{
    LocalTime HolidayDate;
    QString HolidayName;
};

/// Asks for a year and a federal state, and yields their public holidays in date order. It writes nothing.
class GetExtraHolidaysDialog : public ResultDialog<std::vector<Holiday>>
{
public:
    GetExtraHolidaysDialog();

private:
    void OnOk() override;

    QSpinBox* m_year;
    QComboBox* m_state;
};

/// Edits the day and the name of one holiday. It writes nothing.
class ExtraHolidayDialog : public ResultDialog<Holiday>
{
public:
    explicit ExtraHolidayDialog(const Holiday& holiday);

private:
    void OnOk() override;

    DateInput* m_date;
    QLineEdit* m_name;
};

} // namespace korvane
