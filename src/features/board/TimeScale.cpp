/*
 * Turns times into minutes from the left edge, and pointer positions back into times. The way
 * there counts the columns before a date and adds the minute within its day; the way back picks a
 * column by width and takes its date from `m_columns`, which the constructor fills.
 */
#include "features/board/TimeScale.h"

#include "core/Rounding.h"

#include <algorithm>
#include <cmath>

namespace korvane::board {

TimeScale::TimeScale(LocalTime startDate, int days, bool showNight)
    : m_start(startDate.Date()), m_days(std::max(days, 0)), m_showNight(showNight)
{
    for (int day = 0; day < m_days; ++day)
        if (const LocalTime date = m_start.AddDays(day); HasColumn(date))
            m_columns.push_back(date);
}

int TimeScale::ColumnsBetween(LocalTime from, LocalTime to) const
{
    const int days = from.DaysTo(to);
    if (m_showNight || days <= 0)
        return std::max(days, 0);
    // Seven days in a row hold five weekdays whichever day they begin on, so only the remainder is
    // walked: from a Friday to the Monday ten days later, 5 for the week plus 1 for the second
    // Friday.
    int columns = days / 7 * 5;
    for (LocalTime date = from.AddDays(days / 7 * 7); date < to; date = date.AddDays(1))
        columns += date.IsWeekend() ? 0 : 1;
    return columns;
}

double TimeScale::ColumnStart(LocalTime date) const
{
    if (date >= m_start)
        return static_cast<double>(ColumnsBetween(m_start, date)) * DayLength();
    return -static_cast<double>(ColumnsBetween(date, m_start)) * DayLength();
}

double TimeScale::MinuteInColumn(LocalTime time) const
{
    if (!HasColumn(time.Date()))
        return 0;
    const int minute = time.MinuteOfDay();
    return m_showNight ? minute : std::max(minute - NightOffset, 0);
}

double TimeScale::RightPoint(LocalTime time) const
{
    return ColumnStart(time.Date()) + MinuteInColumn(time);
}

double TimeScale::Point(LocalTime time) const
{
    return time >= EndDate() ? TotalMinutes() : RightPoint(time);
}

LocalTime TimeScale::TimeAt(double x, double width, bool coarse) const
{
    const double minuteWidth = MinuteWidth(width);
    // An empty `m_columns` ends here too, before the clamp and the index that need at least one
    // column.
    if (minuteWidth <= 0)
        return m_start;
    const double columnWidth = minuteWidth * DayLength();
    const int column = std::clamp(static_cast<int>(std::floor(x / columnWidth)), 0, int(m_columns.size()) - 1);
    // Without nights, 100 minutes into a column are minute 340 of the day, which becomes 345
    // (05:45) on the quarter hour and 330 (05:30) when coarse.
    double minute = (x - column * columnWidth) / minuteWidth + (m_showNight ? 0 : NightOffset);
    const int grid = coarse ? 30 : 15;
    minute = grid * RoundToEven(minute / grid);
    return m_columns[column].AddMinutes(minute);
}

} // namespace korvane::board
