#pragma once

#include "planning/calendar/WorkSchedule.h"

namespace korvane {

/// One planning day of an employee: the regular window, and around it the frame into which work may reach.
struct TimeLineDay
{
    TimeLineDay(const DayWindows& windows, LocalTime day);

    double MorningQuartersOfDay() const;
    double EveningQuartersOfDay() const;

    LocalTime date;
    LocalTime BeginRegular;
    LocalTime EndRegular;
    LocalTime BeginFrame;
    LocalTime EndFrame;
};

} // namespace korvane
