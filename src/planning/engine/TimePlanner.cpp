/*
 * Plans one job on one slot. The rides are measured first, then a walk over the slot's days lays
 * out rides, work, nights and free days as parts until the work is used up or the days run out.
 * Lengths are in quarters throughout, while distances are in kilometres and the job's work comes
 * in minutes. Everything found out goes into the job; the slot is only read.
 */
#include "planning/engine/TimePlanner.h"

#include "core/Rounding.h"
#include "geo/GeoCoordinate.h"

#include <algorithm>

namespace korvane::planning {
namespace {

using enum TimeTypeEnum;

double RideQuarters(double kilometres, double airSpeed)
{
    const double speed = airSpeed != 0 ? airSpeed : DefaultAirSpeed;
    // 30 km at 50 km/h take 36 minutes, or 2.4 quarters, and count as 2.
    return std::max(1, RoundToEven(kilometres / speed * 60 / MinutesPerQuarter));
}

double DistanceTo(const Job& job, double lat, double lng)
{
    return GeoCoordinate::DistanceKM(lat, lng, job.lat, job.lng);
}

/// The rides of a plan, in quarters.
struct Rides
{
    /// The very first ride: from the previous customer, or from the start point.
    double first = 0;
    /// Between the start point and the customer, around free days.
    double startPoint = 0;
    /// Home and back between two working days.
    double nightly = 0;
    /// Home when the work is done.
    double last = 0;
    // Whether the night between two working days is spent near the customer.
    bool staysOvernight = false;
};

/// Also sets the plan's distance and ride minutes.
Rides MeasureRides(Job& job, const Slot& slot, const RunRules& rules, double homeDistance)
{
    const Worker& worker = slot.timeLine.worker;
    // A routed time takes precedence over the estimate and is cut off, not rounded: 50 minutes
    // become 3 quarters.
    const auto routedOrEstimated = [&](double kilometres) {
        return rules.CalculatedRealDrivingTime > 0 ? std::trunc(rules.CalculatedRealDrivingTime / MinutesPerQuarter)
                                                   : RideQuarters(kilometres, rules.AirSpeed);
    };

    // A coordinate of 0 means that none is set.
    const double lat = rules.AlternativeLat != 0 ? rules.AlternativeLat : worker.lat;
    const double lng = rules.AlternativeLng != 0 ? rules.AlternativeLng : worker.lng;
    const bool hasStartPoint = lat != 0 && lng != 0;
    const bool startsAtHome = hasStartPoint && lat == worker.lat && lng == worker.lng;
    const double fromStartPoint = startsAtHome ? homeDistance : DistanceTo(job, lat, lng);
    const double startDistance = hasStartPoint ? fromStartPoint : 0;
    job.plan.distance = slot.previous ? DistanceTo(job, slot.previous->lat, slot.previous->lng) : fromStartPoint;

    // Without a distance from the start point there is no driving at all, not even from the
    // previous customer.
    const bool driving = !rules.SupressDrivingTime && startDistance != 0;
    const double direct = driving ? RideQuarters(job.plan.distance, rules.AirSpeed) : 0;
    job.plan.rideMinutes = direct * MinutesPerQuarter;

    Rides rides;
    rides.startPoint = driving ? routedOrEstimated(startDistance) : 0;
    rides.first = slot.previous ? direct : rides.startPoint;
    // The direct ride is what is held against the limit. With a limit of 60 minutes, a ride of 75
    // drops the nightly rides and leads to an overnight stay, while one of exactly 60 does not.
    rides.nightly = job.plan.rideMinutes > worker.drivingMinutesLimitHomeRide ? 0 : rides.startPoint;
    rides.staysOvernight = rules.MustStayOvernight ||
                           (rides.nightly == 0 && startDistance != 0 && worker.drivingMinutesLimitHomeRide != 0);

    // Must come after the first and nightly rides were derived from `startPoint`: they are kept,
    // and only the rides around free days and the last one go.
    if (rules.SupressHomeRide)
        rides.startPoint = 0;
    rides.last = rides.startPoint;
    // Work that starts from an alternative point still ends at the worker's home.
    if (!rules.SupressHomeRide && rules.AlternativeLat + rules.AlternativeLng != 0)
        rides.last = routedOrEstimated(homeDistance);
    // Comes last, so a given ride home wins even over a suppressed one.
    if (rules.CalculatedHomeRideOnLastDay != 0)
        rides.last = std::trunc(rules.CalculatedHomeRideOnLastDay / MinutesPerQuarter);
    return rides;
}

/// Lays the work out day by day.
class DayWalk
{
public:
    DayWalk(TimePlan& plan, const Slot& slot, const Rides& rides, double work)
        : m_plan(plan), m_slot(slot), m_rides(rides), m_work(work)
    {}

    // With 40 quarters of work, rides of 2, and days of 20 and 32 free quarters, the first day
    // takes 20 - 2 - 2 = 16. The second has 30 left after its ride, enough for the remaining 24.
    bool Run()
    {
        bool startIsOpen = false;
        for (size_t index = 0; index < m_slot.days.size(); ++index) {
            const Slot::Day& day = m_slot.days[index];
            if (!day.isWorkingDay) {
                Add(day.date.IsWeekend() ? WeekEnd : FreeTime, QuartersPerDay);
                m_afterFreeDay = true;
                continue;
            }
            // The first day yielded no work, so the plan begins on this working day instead.
            if (std::exchange(startIsOpen, false))
                m_plan.first = day.firstRegular;

            const bool isFirstDay = index == 0;
            const double ride = isFirstDay ? Add(TimeTo, m_rides.first) : BeginLaterDay(day);
            // Quarters taken over from the previous order's ride home lie before the first free
            // one, so they are added to the first day.
            const double available = day.freeQuarters + (isFirstDay ? m_plan.takenOverQuarters : 0) - ride;
            // The closing ride home is not part of the test and may reach beyond the day's free
            // quarters.
            if (available >= m_work) {
                Finish(day, isFirstDay, ride);
                return true;
            }

            const bool worksTomorrow = index + 1 < m_slot.days.size() && m_slot.days[index + 1].isWorkingDay;
            const double worked = FillDay(day, available, worksTomorrow);
            m_work -= worked;
            if (isFirstDay && worked == 0) {
                startIsOpen = true;
                StartAfresh();
            }
        }
        return false;
    }

private:
    double Add(TimeTypeEnum type, double quarters)
    {
        m_plan.parts.push_back({type, quarters});
        return quarters;
    }

    /// Answers the morning's ride.
    double BeginLaterDay(const Slot::Day& day)
    {
        // A free day in between means the employee went home, so the morning starts with a ride
        // again.
        const bool wakesUpAway = m_stayingAway && !m_afterFreeDay;
        if (day.morning != 0)
            Add(wakesUpAway ? OverNightStay : NormalNight, day.morning);
        return wakesUpAway ? 0 : Add(TimeTo, m_afterFreeDay ? m_rides.startPoint : m_rides.nightly);
    }

    /// Answers the quarters worked.
    double FillDay(const Slot::Day& day, double available, bool worksTomorrow)
    {
        // Staying away needs work on the next day; before a free day the employee rides home.
        // Without that ride all available quarters are work.
        if (worksTomorrow && m_rides.staysOvernight) {
            ++m_plan.overNightStays;
            m_stayingAway = true;
            m_afterFreeDay = false;
            Add(WorkingTime, available);
            Add(OverNightStay, day.evening);
            return available;
        }
        const double rideHome = worksTomorrow ? m_rides.nightly : m_rides.startPoint;
        const double worked = Add(WorkingTime, available - rideHome);
        Add(TimeToHome, rideHome);
        Add(NormalNight, day.evening);
        return worked;
    }

    void StartAfresh()
    {
        // The ride and the empty working time laid out for the first day must not remain in a plan
        // that starts later.
        m_plan.parts.clear();
        m_plan.startMoved = true;
        m_plan.takesOverHomeRide = false;
    }

    void Finish(const Slot::Day& day, bool isFirstDay, double ride)
    {
        Add(WorkingTime, m_work);
        Add(TimeToHome, m_rides.last);
        // The start of the last quarter, hence the -1: from 08:00 with a ride of 2, work of 10 and
        // 2 home, it is 11:15 and the plan ends at 11:30.
        m_plan.last = (isFirstDay ? m_plan.first : day.firstRegular) + Quarters(ride + m_work + m_rides.last - 1);
        // Negative when the last quarter starts after the regular end.
        m_plan.minutesToFinishOfDay = m_slot.timeLine.worker.schedule.On(m_plan.last).End - m_plan.last.MinuteOfDay();
        m_plan.lastDay = {day.date, isFirstDay, day.morning, ride, m_work, m_rides.last};
    }

    TimePlan& m_plan;
    const Slot& m_slot;
    const Rides& m_rides;
    double m_work;
    bool m_afterFreeDay = false;
    bool m_stayingAway = false;
};

} // namespace

double CalculateRideTime(double kilometres, double airSpeed)
{
    return RideQuarters(kilometres, airSpeed) * MinutesPerQuarter;
}

double HomeDistance(const Worker& worker, const Job& job)
{
    return worker.lat != 0 && worker.lng != 0 ? DistanceTo(job, worker.lat, worker.lng) : 0;
}

bool CalculateOrderRating(Job& job, const Slot& slot, const RunRules& rules, double homeDistance)
{
    TimePlan& plan = job.plan;
    job.reason = ExcludeReason::None;
    job.wasRated = true;
    // A job may be rated again; parts and nights are added up during the walk and would otherwise
    // pile up.
    plan.parts.clear();
    plan.minutesToFinishOfDay = -1;
    plan.overNightStays = 0;
    plan.startMoved = false;
    plan.lastDay.reset();
    plan.previousOrderId = slot.previous ? slot.previous->code : 0;
    plan.takesOverHomeRide = slot.takenOverQuarters.has_value();
    plan.takenOverQuarters = slot.takenOverQuarters.value_or(0);

    // Comes before the first rejection, so distance and ride minutes are filled in for rejected
    // jobs too.
    const Rides rides = MeasureRides(job, slot, rules, homeDistance);
    const int people = slot.timeLine.worker.hasOneAttendant ? 2 : 1;
    // Two people halve the time: 300 minutes are 20 quarters alone and 10 with an attendant.
    const double work = RoundToEven(job.workMinutes / (people * MinutesPerQuarter));
    // Compares the work alone; whether the rides fit as well shows in the walk.
    if (work > slot.timeLine.FreeIndexCount) {
        job.reason = ExcludeReason::NotEnoughQuarters;
        return false;
    }

    plan.first = slot.start;
    if (DayWalk(plan, slot, rides, work).Run())
        return true;
    job.reason = ExcludeReason::OutOfPeriod;
    return false;
}

bool HasSoundParts(const TimePlan& plan)
{
    // A rating can succeed and still fail here: a day of 3 free quarters with rides of 2 each way
    // gets -1 quarters of work.
    return std::ranges::none_of(plan.parts, [](const TimeParts& part) { return part.QuarterCount < 0; });
}

} // namespace korvane::planning
