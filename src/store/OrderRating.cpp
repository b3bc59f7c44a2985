/*
 * Rates a place in the timeline by adding up penalty points. Total sums six terms, five of which
 * are scaled by their weight, while the one for days without work has none. The terms read only
 * the fields of the struct and pass them to the free functions at the end, so rating changes
 * nothing.
 */
#include "store/OrderRating.h"

#include <algorithm>

namespace korvane {

namespace {

constexpr double PointsPerHour = 100;
constexpr double WeekChangePoints = 20;
constexpr double EmptyWorkingDayPoints = 2000;
constexpr double PointsPerDayOfSlack = 2;
constexpr double MaxDaysOfSlack = 100;

double HoursTerm(double minutes, double weight)
{
    // 30 minutes at weight 2 give 30 / 60 * 100 * 2 = 100 points.
    return weight == 0 || minutes == 0 ? 0 : minutes / 60 * PointsPerHour * weight;
}

int WeekNumber(LocalTime time)
{
    // A week belongs to the year of its Thursday, as in ISO 8601. Monday, 30 December 2024 leads
    // to Thursday, 2 January 2025, one day after New Year, and so to week 1 / 7 + 1 = 1.
    const LocalTime thursday = time.StartOfWeek().AddDays(Qt::Thursday - Qt::Monday);
    return LocalTime(thursday.Year(), 1, 1).DaysTo(thursday) / 7 + 1;
}

} // namespace

double OrderRating::Total() const
{
    return DriveTimeToHomeTerm() + std::max(0.0, MinutesToFinishOfDayTerm()) + OrderEndsInSameWeekTerm() +
           DrivingTime2TotalTimeTerm() + HasWorkingTimeNullTerm() + LatestDateTerm();
}

double OrderRating::DriveTimeToHomeTerm() const
{
    return HoursTerm(drivingTimeHome, weights.driveTimeToHome);
}

double OrderRating::MinutesToFinishOfDayTerm() const
{
    return HoursTerm(minutesToFinishOfDay, weights.minutesToFinishOfDay);
}

double OrderRating::OrderEndsInSameWeekTerm() const
{
    if (weights.orderEndsInSameWeek == 0 || InSameWeek(firstQuarterDate, lastQuarterDate))
        return 0;
    return weights.orderEndsInSameWeek * WeekChangePoints;
}

double OrderRating::DrivingTime2TotalTimeTerm() const
{
    const double driving = TotalDrivingTime(timeParts);
    if (weights.drivingTime2TotalTime == 0 || driving == 0)
        return 0;
    // Never 0 for a positive driving time, as that is part of it. 60 minutes of driving and 180 of
    // work give 25 points at weight 1.
    const double total = WorkingDurationNeeded(timeNeeded, multiEmployeesCount) + driving;
    return driving / total * 100 * weights.drivingTime2TotalTime;
}

double OrderRating::HasWorkingTimeNullTerm() const
{
    // The 1 goes to all plans without such a day alike, so it does not change their ranking.
    return HasWorkingTimeNull(timeParts) ? EmptyWorkingDayPoints : 1;
}

double OrderRating::LatestDateTerm() const
{
    using Days = std::chrono::duration<double, std::chrono::days::period>;
    // Parts of a day count. A latest date already passed gives 0, and more than 100 days count as
    // 100, so weight 1 adds at most 200 points.
    const double slack = std::clamp(Days(latestDate - firstQuarterDate).count(), 0.0, MaxDaysOfSlack);
    return PointsPerDayOfSlack * slack * weights.latestDate;
}

int WorkingDurationNeeded(int timeNeeded, int multiEmployeesCount)
{
    const int minutes = multiEmployeesCount == 0 ? timeNeeded : timeNeeded / multiEmployeesCount;
    // Rounds up to the next full quarter. If that is 15 minutes, 100 minutes for 3 employees are
    // 33 each and become 45.
    const int beyondQuarter = minutes % MinutesPerQuarter;
    return beyondQuarter == 0 ? minutes : minutes - beyondQuarter + MinutesPerQuarter;
}

double TotalDrivingTime(std::span<const TimeParts> parts)
{
    double quarters = 0;
    for (const TimeParts& part : parts) {
        if (part.IsRide())
            quarters += part.QuarterCount;
    }
    return quarters * MinutesPerQuarter;
}

bool HasWorkingTimeNull(std::span<const TimeParts> parts)
{
    // A plan without parts gives false.
    return std::ranges::any_of(parts, [](const TimeParts& part) {
        return part.TimeType == TimeTypeEnum::WorkingTime && part.QuarterCount <= 0;
    });
}

bool InSameWeek(LocalTime first, LocalTime last)
{
    // Planning asks this millions of times, mostly about a single day.
    return first.Date() == last.Date() || WeekNumber(first) == WeekNumber(last);
}

} // namespace korvane
