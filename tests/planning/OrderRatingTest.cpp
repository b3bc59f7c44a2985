#include "geo/GeoCoordinate.h"
#include "planning/engine/AssignmentRun.h"
#include "planning/engine/OrderRules.h"
#include "planning/engine/TimePlanner.h"
#include "support/GeneratedPlan.h"
#include "support/Testing.h"

namespace korvane {
namespace {

using enum TimeTypeEnum;

/// A time plan worked out the long way: every figure read off the quarters of the timeline, day by day.
struct LiteralPlan
{
    std::vector<TimeParts> parts;
    LocalTime first;
    LocalTime last;
    double distance = 0;
    double rideMinutes = 0;
};

class LiteralRating
{
public:
    LiteralRating(const TimeLine& line, const Job& job, const RunRules& rules) : T(line), O(job), rules(rules) {}

    std::optional<LiteralPlan> Rate()
    {
        const Worker& E = T.worker;
        const int next = T.NextFreeIndex;
        LocalTime actDate = T.quarters[next].start.Date();
        const bool routed = rules.CalculatedRealDrivingTime > 0;
        const double routedQuarters = std::trunc(rules.CalculatedRealDrivingTime / 15);

        const double homeDistance = E.lat != 0 && E.lng != 0 ? Km(E.lat, E.lng) : 0;
        const double HQ = routed ? routedQuarters : Ride(homeDistance);
        double sLat = rules.AlternativeLat != 0 ? rules.AlternativeLat : E.lat;
        double sLng = rules.AlternativeLng != 0 ? rules.AlternativeLng : E.lng;
        const bool hasAlternative = rules.AlternativeLat + rules.AlternativeLng != 0;
        const double startDistance = sLat != 0 && sLng != 0 ? Km(sLat, sLng) : 0;
        double SQ = routed ? routedQuarters : Ride(startDistance);

        double PQ = 0;
        int found = -1;
        for (int i = next; i != 0 && T.quarters[i].start.Date() == actDate; --i) {
            if (T.quarters[i].Lat != 0 && T.quarters[i].Lng != 0) {
                sLat = T.quarters[i].Lat;
                sLng = T.quarters[i].Lng;
                PQ = Ride(Km(sLat, sLng));
                found = i;
                break;
            }
        }
        plan.distance = Km(sLat, sLng);
        double WQ = RoundToEven(O.workMinutes / (E.hasOneAttendant ? 30 : 15));
        const double WQ0 = WQ;
        double RQ = Ride(plan.distance);
        double HB = SQ;
        if (rules.SupressDrivingTime || startDistance == 0)
            SQ = PQ = RQ = HB = 0;
        bool overnight = false;
        if (RQ * 15 > E.drivingMinutesLimitHomeRide) {
            HB = 0;
            overnight = true;
        } else {
            overnight = HB == 0;
        }
        overnight = overnight && startDistance != 0 && E.drivingMinutesLimitHomeRide != 0;
        overnight = overnight || rules.MustStayOvernight;
        plan.rideMinutes = RQ * 15;
        if (WQ0 > T.FreeIndexCount)
            return std::nullopt;

        // Behind a stored item of the day, and only when nothing blocked lies between.
        plan.first = T.quarters[next].start;
        if (found != -1 && T.quarters[found].OrderItemId != 0 && T.quarters[found].OrderId > 0 &&
            !T.quarters[found].IsPast &&
            std::all_of(&T.quarters[found + 1], &T.quarters[next], [](const Quarter& q) { return q.IsFree(); }))
            plan.first = T.quarters[found].start + std::chrono::minutes(15);

        bool firstDay = true;
        bool afterFreeDay = false;
        bool stayingAway = false;
        bool moveStart = false;
        for (;; actDate = actDate.Date().AddDays(1)) {
            if (actDate.Date() > T.quarters.back().start.Date())
                return std::nullopt;
            const std::vector<const Quarter*> day = RegularQuartersOn(actDate);
            if (day.empty()) {
                Add(actDate.IsWeekend() ? WeekEnd : FreeTime, 96);
                firstDay = false;
                afterFreeDay = true;
                continue;
            }
            if (!firstDay)
                actDate = day.front()->start;
            const double dayQ =
                firstDay
                    ? FreeInRun(actDate)
                    : static_cast<double>(std::ranges::count_if(day, [](const Quarter* q) { return q->IsFree(); }));
            const double morning = firstDay ? 0 : day.front()->start.MinuteOfDay() / 15.0;
            const double evening = TimeLineDay(T.worker.schedule.On(actDate), actDate.Date()).EveningQuartersOfDay();
            if (morning != 0)
                Add(!afterFreeDay && stayingAway ? OverNightStay : NormalNight, morning);
            if (std::exchange(moveStart, false))
                plan.first = actDate;

            double ride = 0;
            if (firstDay) {
                ride = PQ != 0 ? std::exchange(PQ, 0) : SQ;
                Add(TimeTo, ride);
            } else if (afterFreeDay || !stayingAway) {
                ride = afterFreeDay ? SQ : HB;
                Add(TimeTo, ride);
            }
            const double avail = dayQ - ride;
            if (rules.SupressHomeRide)
                SQ = 0;
            if (avail >= WQ) {
                if (!rules.SupressHomeRide && hasAlternative)
                    SQ = HQ;
                if (rules.CalculatedHomeRideOnLastDay != 0)
                    SQ = std::trunc(rules.CalculatedHomeRideOnLastDay / 15);
                Add(WorkingTime, WQ);
                Add(TimeToHome, SQ);
                const double m2 = day.front()->start.MinuteOfDay() / 15.0;
                plan.last = firstDay ? plan.first + Quarters(ride + WQ + SQ - 1)
                                     : actDate.Date() + Quarters(m2 + ride + WQ + SQ - 1);
                return Accepted();
            }
            if (RegularQuartersOn(actDate.Date().AddDays(1)).empty()) {
                Add(WorkingTime, avail - SQ);
                Add(TimeToHome, SQ);
                WQ -= avail - SQ;
                Add(NormalNight, evening);
            } else if (overnight) {
                Add(WorkingTime, avail);
                Add(OverNightStay, evening);
                stayingAway = true;
                afterFreeDay = false;
                WQ -= avail;
            } else {
                Add(WorkingTime, avail - HB);
                Add(TimeToHome, HB);
                Add(NormalNight, evening);
                stayingAway = false;
                WQ -= avail - HB;
            }
            if (firstDay && WQ == WQ0) {
                moveStart = true;
                plan.parts.clear();
            }
            firstDay = false;
        }
    }

private:
    double Km(double lat, double lng) const { return GeoCoordinate::DistanceKM(lat, lng, O.lat, O.lng); }
    double Ride(double km) const { return planning::CalculateRideTime(km, rules.AirSpeed) / 15; }
    void Add(TimeTypeEnum type, double quarters) { plan.parts.push_back({type, quarters}); }

    std::vector<const Quarter*> RegularQuartersOn(LocalTime date) const
    {
        std::vector<const Quarter*> day;
        for (const Quarter& quarter : T.quarters) {
            if (quarter.start.Date() == date.Date() && quarter.IsRegular())
                day.push_back(&quarter);
        }
        return day;
    }

    double FreeInRun(LocalTime date) const
    {
        double count = 0;
        for (int i = T.NextFreeIndex; i < T.NextFreeIndex + T.FreeIndexCount; ++i) {
            const Quarter& quarter = T.quarters[i];
            count += quarter.start.Date() == date && quarter.IsRegular() && quarter.IsFree();
        }
        return count;
    }

    /// The first part is the ride, no part is negative, and the span runs into nothing.
    std::optional<LiteralPlan> Accepted() const
    {
        if (plan.parts.front().TimeType != TimeTo)
            return std::nullopt;
        if (std::ranges::any_of(plan.parts, [](const TimeParts& part) { return part.QuarterCount < 0; }))
            return std::nullopt;
        for (const Quarter& quarter : T.quarters) {
            if (quarter.start >= plan.first && quarter.start <= plan.last && !quarter.IsFree())
                return std::nullopt;
        }
        return plan;
    }

    const TimeLine& T;
    const Job& O;
    const RunRules& rules;
    LiteralPlan plan;
};

} // namespace

TEST(OrderRating, TheQuickRatingOfAPassGivesThePlansOfTheLongWay)
{
    int fitting = 0;
    for (unsigned seed = 1; seed <= 60; ++seed) {
        GeneratedPlan input(80, 1, 12, seed);
        std::mt19937 random(seed);
        const auto chance = [&](int count) { return random() % count == 0; };
        RunRules& rules = input.rules;
        rules.SupressDrivingTime = chance(8);
        rules.SupressHomeRide = chance(5);
        rules.MustStayOvernight = chance(5);
        rules.CalculatedHomeRideOnLastDay = chance(6) ? 50 : 0;
        rules.CalculatedRealDrivingTime = chance(6) ? 41 : 0;
        if (chance(4))
            rules.AlternativeLat = 51.4;
        if (chance(4))
            rules.AlternativeLng = 7.9;
        if (chance(6))
            input.staff[0].worker.lat = 0;

        // Some of the first days lie in the past, and some quarters are taken already.
        const GeneratedPlan::Employee& employee = input.staff[0];
        const LocalTime now = GeneratedPlan::Start.AddMinutes(random() % (3 * 24 * 60));
        const auto line = std::make_shared<TimeLine>(
            employee.worker, TimeLine::Period{GeneratedPlan::Start, GeneratedPlan::Start.AddDays(11)},
            employee.bookings, employee.absences, now);
        for (int block = 0; block < 3; ++block) {
            const int first = static_cast<int>(random() % line->quarters.size());
            for (int i = first; i < std::min<int>(first + 6, line->Size()); ++i)
                line->quarters[i].OrderId = QuarterCode::Skipped;
        }

        AssignmentRun run(input.jobs, input.listedCount, {line}, rules);
        const std::vector<int> suggested = run.Suggest();
        if (line->NextFreeIndex == -1)
            continue;
        for (int index = 0; index < input.listedCount; ++index) {
            SCOPED_TRACE(testing::Message() << "seed " << seed << ", order " << index + 1);
            Job job = input.jobs[index];
            std::optional<LiteralPlan> expected;
            if (planning::MayBePlanned(job, *line, rules))
                expected = LiteralRating(*line, job, rules).Rate();

            const bool isSuggested = std::ranges::find(suggested, index) != suggested.end();
            ASSERT_EQ(isSuggested, expected.has_value());
            if (!expected)
                continue;
            ++fitting;
            const TimePlan& plan = run.Jobs()[index].plan;
            EXPECT_EQ(ToTimePartsInfo(plan.parts), ToTimePartsInfo(expected->parts));
            EXPECT_EQ(plan.first, expected->first);
            EXPECT_EQ(plan.last, expected->last);
            EXPECT_DOUBLE_EQ(plan.distance, expected->distance);
            EXPECT_EQ(plan.rideMinutes, expected->rideMinutes);
        }
    }
    EXPECT_GT(fitting, 1000);
}

} // namespace korvane
