#pragma once

#include "core/LocalTime.h"
#include "store/RecordPtrs.h"

#include <QString>

#include <array>
#include <set>

namespace korvane {

inline constexpr int MinutesPerDay = 24 * 60;

/// The working windows of one weekday, in minutes from midnight; 0 where none is set.
struct DayWindows
{
    int Begin = 0;
    int End = 0;
    int FrameBegin = 0;
    int FrameEnd = 0;
};

/// When an employee works: the windows of the week and the legal holidays.
struct WorkSchedule
{
    /// Monday first.
    std::array<DayWindows, 7> week{};
    std::set<LocalTime> holidays;

    /// The week of a working-time record, without holidays.
    static WorkSchedule From(const KorvaneWorkingTime& workingTime);
    /// "07:30" as minutes from midnight; 0 for a text that is no time of day.
    static int ParseTime(const QString& text);

    const DayWindows& On(LocalTime date) const { return week[date.DayOfWeek() - 1]; }
    bool IsHoliday(LocalTime date) const { return holidays.contains(date.Date()); }
};

} // namespace korvane
