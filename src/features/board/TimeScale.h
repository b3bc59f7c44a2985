#pragma once

#include "core/LocalTime.h"

#include <vector>

namespace korvane::board {

/// The time axis of the planning board: which days have a column, and where a time lies on them, in minutes from the
/// left edge. It needs no widget; multiply by `MinuteWidth` for pixels.
class TimeScale
{
public:
    /// Whole days, or 04:00 to 20:00 only.
    static constexpr int NightOffset = 4 * 60;

    TimeScale() = default;
    /// `showNight` also shows Saturdays and Sundays; the board always switches both together.
    TimeScale(LocalTime startDate, int days, bool showNight);

    LocalTime StartDate() const { return m_start; }
    /// The day after the last one shown.
    LocalTime EndDate() const { return m_start.AddDays(m_days); }
    int Days() const { return m_days; }
    bool ShowNight() const { return m_showNight; }

    /// 1440 minutes with nights, else 960.
    int DayLength() const { return m_showNight ? 1440 : 960; }
    bool HasColumn(LocalTime date) const { return m_showNight || !date.IsWeekend(); }
    /// The dates that have a column, in order.
    const std::vector<LocalTime>& Columns() const { return m_columns; }
    /// The minutes of all columns: the right edge.
    double TotalMinutes() const { return static_cast<double>(m_columns.size()) * DayLength(); }
    double MinuteWidth(double width) const { return m_columns.empty() ? 0 : width / TotalMinutes(); }

    /// Where `time` lies; negative before the first day. A time on a day without column lies at the start of the next
    /// column, so that nothing on a hidden weekend stretches or turns backwards. Times after the last day lie on the
    /// right edge.
    double Point(LocalTime time) const;
    /// The same without the right edge, for the end of a bar that runs on past the period.
    double RightPoint(LocalTime time) const;

    /// The time under a pointer at `x` on a row `width` wide, on the quarter hour; on the half hour when `coarse`.
    /// The first day for a period without columns.
    LocalTime TimeAt(double x, double width, bool coarse) const;

private:
    /// The minutes of the columns between the start and the midnight that begins `date`; negative before the start.
    double ColumnStart(LocalTime date) const;
    /// Columns among the days from `from` up to, not including, `to`.
    int ColumnsBetween(LocalTime from, LocalTime to) const;
    double MinuteInColumn(LocalTime time) const;

    LocalTime m_start = LocalTime::Today();
    int m_days = 0;
    bool m_showNight = true;
    std::vector<LocalTime> m_columns;
};

} // namespace korvane::board
