/*
 * Clips an employee's regular hours to the frame and measures the rest of the day around them in
 * quarters.
 */
#include "planning/engine/TimeLineDay.h"

#include "planning/engine/Quarter.h"

#include <algorithm>

namespace korvane {

using std::chrono::minutes;

// A regular end below 60 minutes after midnight gives way to the frame's end.
TimeLineDay::TimeLineDay(const DayWindows& windows, LocalTime day)
    : date(day),
      BeginRegular(day + minutes(std::max(windows.Begin, windows.FrameBegin))),
      EndRegular(day + minutes(windows.End < 60 ? windows.FrameEnd : std::min(windows.End, windows.FrameEnd))),
      BeginFrame(day + minutes(windows.FrameBegin)),
      EndFrame(day + minutes(windows.FrameEnd))
{}

double TimeLineDay::MorningQuartersOfDay() const
{
    return BeginRegular.MinuteOfDay() / double(MinutesPerQuarter);
}

double TimeLineDay::EveningQuartersOfDay() const
{
    // A regular end at 17:00 leaves (1440 - 1020) / 15 = 28 quarters.
    return (MinutesPerDay - EndRegular.MinuteOfDay()) / double(MinutesPerQuarter);
}

} // namespace korvane
