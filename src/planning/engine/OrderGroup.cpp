/*
 * Spreads the orders of one tour over working days and works out the rides between them.
 * CalculateDrivingTime has to come first, since Distribute reads the ride to each order from
 * TimeTo. CalculatePlanningDays then carries one Day through the list, and Distribute moves it on
 * whenever an order needs more time than the day has left. CalculateOverNightStays comes last
 * because it compares the planned start dates. Results are written straight into the shared order
 * records.
 */
#include "planning/engine/OrderGroup.h"

#include "core/Format.h"
#include "core/Rounding.h"
#include "core/Text.h"
#include "geo/GeoCoordinate.h"
#include "planning/engine/TimePlanner.h"
#include "store/tables/orders/KorvaneOrders.h"
#include "store/tables/staff/KorvaneEmployee.h"

namespace korvane {
namespace {

constexpr int UsualStart = 8 * 60;
constexpr int UsualWorkingMinutes = 8 * 60;
constexpr int UsualMaxMinutes = 9 * 60;

// 90 minutes are shown as 1.5 hours after a colon; zero is written without the colon.
QString Hours(const QString& label, int minutes)
{
    return minutes == 0 ? label + u" 0 h"_s : u"%1: %2 h"_s.arg(label, FormatNumber(minutes / 60.0));
}

} // namespace

struct OrderGroup::Day
{
    int number = 0;
    LocalTime start;
    /// Up to the regular end, and up to the end of the frame.
    double workingMinutes = 0;
    double maxMinutes = 0;
    // Minutes already spent on this day, rides included; Now() turns them into a time.
    double used = 0;

    LocalTime Now() const { return start.AddMinutes(used); }
};

// Needs an employee. Counts calendar days from the start date and does not look at holidays; a
// weekday without windows gets 0 minutes.
OrderGroup::Day OrderGroup::DayAt(int number) const
{
    const LocalTime date = StartDate.AddDays(number);
    if (!Employee->WorkingTime)
        return {number, date.AddMinutes(UsualStart), UsualWorkingMinutes, UsualMaxMinutes};

    // Copied, because On() answers a reference into a schedule that is gone after this statement.
    const DayWindows windows = WorkSchedule::From(*Employee->WorkingTime).On(date);
    // With Begin 450, End 960 and FrameEnd 1080 the day has 510 regular minutes and 630 at most.
    const auto minutesUntil = [&](int end) { return std::max<double>(0, end - windows.Begin); };
    return {number, date.AddMinutes(windows.Begin > 0 ? windows.Begin : UsualStart), minutesUntil(windows.End),
            minutesUntil(windows.FrameEnd != 0 ? windows.FrameEnd : windows.End)};
}

void OrderGroup::CalculatePlanningDays()
{
    if (HasDueDate || !Employee)
        return;

    Day day = DayAt(0);
    KorvaneOrders* previous = nullptr;
    for (const KorvaneOrdersPtr& order : Orders) {
        if (day.number >= MaxCapacityDays)
            break;
        // Distribute adds to this figure, so a repeated calculation must begin at 0.
        order->RatingTimeCommute = 0;
        order->PlanningDayNo = day.number;
        order->PlanningStart = day.Now();
        if (previous && previous->PlanningEnd.Date() == order->PlanningStart.Date())
            previous->TimeToHome = 0;

        // When the days run out, the remaining orders keep their earlier values.
        if (!Distribute(*order, day))
            break;
        order->PlanningEnd = day.Now();
        if (order->TimeNeeded != 0)
            previous = order.get();
        // Too little is left for another order: with 480 working minutes, 430 used and a minimum
        // of 60, the next order begins a new day.
        if (day.used + Employee->MinimumRemaingTime4NewOrder >= day.workingMinutes)
            day = DayAt(day.number + 1);
    }
    CalculateOverNightStays();
}

// Say a day has 480 regular and 540 maximum minutes, and an order needs 600 with rides of 30 each
// way. Day one does not hold it and works off 480 - 30 - 30 = 420. On day two the remaining 180
// and the ride out of 30 leave `used` at 210. An order that needs no time skips the loop and uses
// none.
bool OrderGroup::Distribute(KorvaneOrders& order, Day& day) const
{
    const double homeRide = CalculateHomeRide(order);
    const bool overnight = IsTooFar(homeRide);
    const double home = overnight ? 0 : homeRide;

    double remaining = order.TimeNeeded;
    double ride = std::isnan(order.TimeTo) ? 0 : order.TimeTo;
    // On the days after the first, the ride out is as long as the ride home.
    double rideOut = 0;
    while (remaining != 0 && day.number < MaxCapacityDays) {
        order.RatingTimeCommute += rideOut;
        // The time up to the end of the frame is used only if the order can be finished in it;
        // otherwise the regular minutes count.
        if (day.maxMinutes - day.used >= ride + remaining + home) {
            day.used += ride + remaining + rideOut;
            break;
        }
        remaining -= day.workingMinutes - day.used - ride - home - rideOut;
        order.RatingTimeCommute += home;
        order.PlanningEnd = day.start.AddMinutes(day.workingMinutes + ride + home);
        order.TimeToHome = home;
        if (overnight)
            order.OverNightStay = true;
        day = DayAt(day.number + 1);
        ride = 0;
        rideOut = home;
    }
    return day.number < MaxCapacityDays;
}

bool OrderGroup::IsTooFar(double homeRide) const
{
    // A limit of 0 switches the check off; a ride exactly at the limit is already too far.
    return Employee->DrivingMinutesLimitHomeRide != 0 && homeRide >= Employee->DrivingMinutesLimitHomeRide;
}

void OrderGroup::CalculateOverNightStays()
{
    if (Orders.empty() || !Employee)
        return;
    for (size_t i = 0; i + 1 < Orders.size(); ++i) {
        KorvaneOrders& order = *Orders[i];
        KorvaneOrders& next = *Orders[i + 1];
        if (order.PlanningStart.Date() == next.PlanningStart.Date())
            continue;
        const double home = CalculateHomeRide(order);
        const double nextHome = CalculateHomeRide(next);
        order.TimeToHome = IsTooFar(home) && IsTooFar(nextHome) ? 0 : home;
    }
    // No order follows the last one, so it gets its ride home however far that is.
    Orders.back()->TimeToHome = CalculateHomeRide(*Orders.back());
}

double OrderGroup::CalculateHomeRide(KorvaneOrders& order) const
{
    order.DistanceToHome =
        GeoCoordinate::DistanceKM(Employee->Lat, Employee->Lng, order.CustomerLat, order.CustomerLng);
    return planning::CalculateRideTime(order.DistanceToHome, AirSpeed);
}

void OrderGroup::CalculateDrivingTime()
{
    if (!Employee)
        return;
    // The chain starts at the employee's home and follows the list, also across days, so the
    // sequence of Orders decides every distance.
    double lat = Employee->Lat;
    double lng = Employee->Lng;
    for (const KorvaneOrdersPtr& order : Orders) {
        order->Employee = Employee;
        order->TourNo = TourNo;
        order->DistanceTo = GeoCoordinate::DistanceKM(lat, lng, order->CustomerLat, order->CustomerLng);
        order->TimeTo = planning::CalculateRideTime(order->DistanceTo, AirSpeed);
        lat = order->CustomerLat;
        lng = order->CustomerLng;
    }
}

int OrderGroup::WorkingMinutes() const
{
    int minutes = 0;
    for (const KorvaneOrdersPtr& order : Orders)
        minutes += order->TimeNeeded;
    return minutes;
}

int OrderGroup::DrivingMinutes()
{
    if (!Employee)
        return 0;
    CalculateDrivingTime();
    double minutes = 0;
    for (const KorvaneOrdersPtr& order : Orders)
        minutes += order->TimeTo;
    // Rounded once over the sum: three rides of 10.4 minutes make 31, not 30.
    return RoundToEven(minutes);
}

QString OrderGroup::EmployeeFullName() const
{
    return Employee ? Employee->FullName() : QString();
}

QString OrderGroup::TotalHoursString()
{
    // Not a mere reading: DrivingMinutes writes distances, rides, employee and tour number into
    // the orders again.
    return u"(%1 / %2)"_s.arg(Hours(u"tr"_s, DrivingMinutes()), Hours(u"ta"_s, WorkingMinutes()));
}

QString OrderGroup::WorkingHoursString() const
{
    const int minutes = WorkingMinutes();
    return minutes == 0 ? u"(0 h)"_s : u"( %1:%2 h)"_s.arg(minutes / 60).arg(minutes % 60);
}

} // namespace korvane
