#pragma once

#include "core/CsvWriter.h"
#include "core/Handler.h"
#include "core/LocalTime.h"
#include "ui/Page.h"

class QPushButton;

namespace korvane {

class DateInput;

/// Writes the time bookings of a calendar month, with the names of their employees, time types and companies, into a
/// CSV file that the user picks.
class TimeAccountingExport : public Page
{
    Q_OBJECT

public:
    TimeAccountingExport();

    /// The bookings that start in the month of the day, one line each after the line of column names.
    static Task<CsvWriter> BuildCsv(LocalTime day);

private:
    Guarded<> Export();

    DateInput* m_datepicker;
    QPushButton* m_ok;
};

} // namespace korvane
