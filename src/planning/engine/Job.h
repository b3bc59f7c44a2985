#pragma once

#include "core/LocalTime.h"
#include "store/OrderRating.h"

#include <optional>
#include <vector>

namespace korvane {

/// Why an order was last turned down. Rules without a reason leave it as it is.
enum class ExcludeReason {
    NeverRated,
    None,
    NoCoordinates,
    NoZipMatch,
    RemovedFromBoard,
    HasDueDate,
    MissingQualification,
    NotPreferredEmployee,
    NotEnoughQuarters,
    TooEarly,
    // What follows goes beyond the caption keys of the rules before the time plan: a dispatcher whose drop was
    // refused learns what did not fit, where a plain "not planned" would leave them guessing.
    /// The timeline has no quarter at all.
    NoWorkingTime,
    /// No free run is long enough to begin with.
    NoFreeTime,
    /// The plan would end after the period.
    OutOfPeriod,
    /// The plan ends on its first day, but runs into what is booked there.
    RunsIntoBooking,
    /// The plan does not end on its first day and cannot go on on a later one.
    DayTooShort,
    /// The same, where the next working day is booked from its first quarter.
    NextDayBooked,
};

/// How an order would lie on a timeline from its next free quarter on.
struct TimePlan
{
    /// The starts of the first and of the last quarter.
    LocalTime first;
    LocalTime last;
    std::vector<TimeParts> parts;
    /// Kilometres from where the employee is before.
    double distance = 0;
    double rideMinutes = 0;
    double minutesToFinishOfDay = -1;
    int overNightStays = 0;
    /// The code of the quarter whose position the day goes on from, or 0.
    int previousOrderId = 0;
    /// The plan begins in the ride home of that order, which was planned in this run.
    bool takesOverHomeRide = false;
    double takenOverQuarters = 0;
    /// Nothing could be worked on the first free day, so the plan begins on a later one.
    bool startMoved = false;

    /// The figures of the day on which the work ends, kept for the trace text.
    struct LastDay
    {
        LocalTime date;
        bool isFirstDay = false;
        double morning = 0;
        double ride = 0;
        double work = 0;
        double homeRide = 0;
    };
    std::optional<LastDay> lastDay;
};

/// An order as a run sees it: a small copy that worker threads may use while the window goes on showing the record.
struct Job
{
    int id = 0;
    double lat = 0;
    double lng = 0;
    /// For each employee, in whole quarters.
    double workMinutes = 0;
    int necessaryEmployeeCount = 0;
    int qualificationId = 0;
    int preferredEmployeeId = 0;
    bool hasNoCoordinates = false;
    bool removedFromBoard = false;
    bool isHandled = false;
    /// A child order is only ever planned behind its parent.
    bool isChild = false;
    LocalTime earliestDate;
    LocalTime latestDate;
    std::optional<LocalTime> dueDate;
    RatingWeights weights;
    /// The zip areas that hold the order's postcode.
    std::vector<int> zipAreas;
    /// The order to plan right behind this one, as an index into the run's jobs.
    std::optional<int> child;

    ExcludeReason reason = ExcludeReason::NeverRated;
    /// The plan of the latest rating, once `wasRated` is set.
    TimePlan plan;
    bool wasRated = false;

    /// What the run decided.
    struct Placement
    {
        int timeLine = 0;
        LocalTime end;
        /// Set for an order placed at its due date: what the rides cost the chosen employee.
        std::optional<double> dueDateRideMinutes;
        std::optional<int> parentOrderId;
    };
    std::optional<Placement> placement;
    /// The run has looked at the child, whether it fitted or not.
    bool childWasTried = false;
};

} // namespace korvane
