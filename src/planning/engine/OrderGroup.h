#pragma once

#include "core/LocalTime.h"
#include "store/RecordPtrs.h"

#include <vector>

namespace korvane {

/// One tour of a stored plan: the orders that one employee works through, day after day from a start date.
class OrderGroup
{
public:
    /// Gives every order its day, start, end and ride home, as far as `MaxCapacityDays` reach.
    void CalculatePlanningDays();
    /// Gives every order the employee, the tour number, and the distance and ride from the stop before it.
    void CalculateDrivingTime();
    /// The minutes of the ride home; also sets the order's `DistanceToHome`.
    double CalculateHomeRide(KorvaneOrders& order) const;
    /// Gives the last order of each day its ride home, unless it and the next are both too far away.
    void CalculateOverNightStays();

    int WorkingMinutes() const;
    /// Calculates the rides anew.
    int DrivingMinutes();
    QString EmployeeFullName() const;
    /// "(tr: 1,5 h / ta: 7,25 h)"
    QString TotalHoursString();
    /// "( 7:5 h)"
    QString WorkingHoursString() const;

    int ServiceRegionId = 0;
    /// Straight-line km/h; 0 for the default.
    double AirSpeed = 0;
    int EmployeeId = 0;
    /// Its `WorkingTime` gives the days their length; without one they run from 08:00 for eight hours.
    KorvaneEmployeePtr Employee;
    double MaxCapacityMinutes = 0;
    int MaxCapacityDays = 0;
    /// A group of due-date orders is not distributed.
    bool HasDueDate = false;
    int Sequence = 0;
    bool IsDistributed = false;
    int TourNo = 0;
    LocalTime StartDate;
    std::vector<KorvaneOrdersPtr> Orders;

private:
    struct Day;

    Day DayAt(int number) const;
    /// Works the order off from `day` on and leaves `day` where it ends. False when the days run out first.
    bool Distribute(KorvaneOrders& order, Day& day) const;
    bool IsTooFar(double homeRide) const;
};

} // namespace korvane
