#pragma once

#include "core/LocalTime.h"
#include "store/TimeParts.h"

namespace korvane {

/// How much each term of a rating counts; 0 switches it off.
struct RatingWeights
{
    double driveTimeToHome = 0;
    double minutesToFinishOfDay = 0;
    double orderEndsInSameWeek = 0;
    double drivingTime2TotalTime = 0;
    double latestDate = 0;
};

/// Scores one order at one place of an employee's timeline; lower is better. Plain data, so that the planning engine
/// can rate on worker threads without touching a record.
struct OrderRating
{
    RatingWeights weights;
    std::span<const TimeParts> timeParts;
    double drivingTimeHome = 0;      ///< Minutes.
    double minutesToFinishOfDay = 0; ///< From the order's last quarter to the end of that working day.
    LocalTime firstQuarterDate;
    LocalTime lastQuarterDate;
    LocalTime latestDate;
    int timeNeeded = 0;          ///< Minutes.
    int multiEmployeesCount = 0; ///< 0 means one.

    double Total() const;

    double DriveTimeToHomeTerm() const;
    /// Can be negative, and then does not count in the total.
    double MinutesToFinishOfDayTerm() const;
    double OrderEndsInSameWeekTerm() const;
    double DrivingTime2TotalTimeTerm() const;
    double HasWorkingTimeNullTerm() const;
    double LatestDateTerm() const;
};

/// The minutes of work for each of the employees who share an order, in whole quarters.
int WorkingDurationNeeded(int timeNeeded, int multiEmployeesCount);
/// The minutes of all rides.
double TotalDrivingTime(std::span<const TimeParts> parts);
/// The plan has a day with rides but no work.
bool HasWorkingTimeNull(std::span<const TimeParts> parts);
/// Compares the numbers of the calendar weeks, not their years.
bool InSameWeek(LocalTime first, LocalTime last);

} // namespace korvane
