#include "planning/calendar/GantHelper.h"

#include <algorithm>

namespace korvane::GantHelper {
namespace {

/// What one day takes of the remaining work, and the minute of the day at which that begins.
struct Shift
{
    int begin = 0;
    int minutes = 0;
};

Shift WorkOfDay(const DayWindows& day, int from, bool isStartDay, int remaining)
{
    if (day.Begin == 0 && day.End == 0)
        return {};

    const bool mayUseMorningFrame = isStartDay && from < day.End && day.FrameBegin != 0;
    const int begin = std::max(from, mayUseMorningFrame ? day.FrameBegin : day.Begin);
    if (day.End == 0)
        return {begin, std::min(remaining, MinutesPerDay - begin)};

    const int frameEnd = day.FrameEnd != 0 ? day.FrameEnd : day.End;
    return {begin, frameEnd - begin >= remaining ? remaining : std::clamp(day.End - begin, 0, remaining)};
}

} // namespace

int CalculateBrutto(int netMinutes, const WorkSchedule& schedule, LocalTime start)
{
    if (netMinutes <= 0)
        return -1;

    const int startMinute = start.MinuteOfDay();
    int remaining = netMinutes;
    int idleDays = 0;
    for (int day = 0; idleDays <= 7; ++day) {
        const LocalTime date = start.Date().AddDays(day);
        if (schedule.IsHoliday(date)) {
            idleDays = 0;
            continue;
        }
        const Shift shift = WorkOfDay(schedule.On(date), day == 0 ? startMinute : 0, day == 0, remaining);
        remaining -= shift.minutes;
        if (remaining == 0)
            return day * MinutesPerDay + shift.begin + shift.minutes - startMinute - 1;
        idleDays = shift.minutes == 0 ? idleDays + 1 : 0;
    }
    // A whole week took nothing: the employee has no working time, and the item still needs an end.
    return netMinutes - 1;
}

LocalTime GrossEnd(int netMinutes, const WorkSchedule& schedule, LocalTime start)
{
    return start + std::chrono::minutes(CalculateBrutto(netMinutes, schedule, start));
}

} // namespace korvane::GantHelper
