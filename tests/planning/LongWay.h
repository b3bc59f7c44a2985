/*
 * Plans a whole run on timelines made of quarter hours, keeping as little derived state as it can.
 * LiteralRun repeats one cycle: SearchAll finds the timeline with the earliest free run,
 * LiteralRating works out a plan for each open job there, Pick takes the lowest rating, and Place
 * writes the job into the quarters. Those quarters are the shared state, and the next search reads
 * what the last placing left. NextFreeIndex and FreeIndexCount hold only until quarters change, so
 * a search has to come before any rating. MayBePlanned, Rating and CalculateRideTime are the
 * engine's own, so a comparison does not test them independently.
 */
#pragma once

#include "core/Format.h"
#include "core/Text.h"
#include "geo/GeoCoordinate.h"
#include "planning/engine/AssignmentRun.h"
#include "planning/engine/OrderRules.h"
#include "planning/engine/TimePlanner.h"

#include <algorithm>
#include <map>
#include <set>

// The engine's steps done the long way, reading every figure off the quarters each time, to hold the quick ones
// against.
namespace korvane::longway {

using Lines = std::vector<TimeLinePtr>;
using enum TimeTypeEnum;

/// Sets the free run of one timeline as the choice of the next one does, closing a run too short for good.
inline void Search(TimeLine& line, int minQuarters)
{
    // Both stay -1 on the early returns, which tells callers that the timeline has no usable run.
    line.NextFreeIndex = line.FreeIndexCount = -1;
    const auto first = std::ranges::find_if(line.quarters, &Quarter::IsFreeRegular);
    if (first == line.quarters.end())
        return;
    auto behind = first;
    while (behind != line.quarters.end() && behind->start.Date() == first->start.Date() && behind->IsFreeRegular())
        ++behind;
    // The limit itself is too short: with 6, a run of 6 quarters (90 minutes) is closed and one of
    // 7 is kept. The timeline then reports no run, even if a later one exists, until it is
    // searched again.
    if (behind - first <= minQuarters) {
        for (auto quarter = first; quarter != behind; ++quarter)
            quarter->OrderId = QuarterCode::RunTooShort;
        return;
    }
    // The count follows IsFree instead of IsFreeRegular and ignores the date, so it can reach
    // through the night into later days, unlike the run measured above.
    line.NextFreeIndex = static_cast<int>(first - line.quarters.begin());
    line.FreeIndexCount =
        static_cast<int>(std::ranges::find_if_not(first, line.quarters.end(), &Quarter::IsFree) - first);
}

/// The choice of the next timeline made the long way: every timeline searched from its first quarter, every time.
inline std::optional<int> SearchAll(const Lines& lines, std::optional<int> preferred, int minQuarters)
{
    std::optional<int> earliest;
    for (int index = 0; index < std::ssize(lines); ++index) {
        // Every timeline is searched even when the preferred one will win, because the search also
        // closes short runs. Indexes are compared across timelines, so the same index has to mean
        // the same time on each; a tie goes to the lower timeline index.
        Search(*lines[index], minQuarters);
        const int next = lines[index]->NextFreeIndex;
        if (next != -1 && (!earliest || next < lines[*earliest]->NextFreeIndex))
            earliest = index;
    }
    if (preferred && lines[*preferred]->NextFreeIndex != -1 && lines[*preferred]->FreeIndexCount > minQuarters)
        return preferred;
    return earliest;
}

/// A time plan worked out the long way: every figure read off the quarters of the timeline, day by day.
struct LiteralPlan
{
    std::vector<TimeParts> parts;
    LocalTime first;
    // The start of the last occupied quarter, not the end of the plan: 8 quarters from 8:00 give
    // 9:45.
    LocalTime last;
    double distance = 0;
    double rideMinutes = 0;
    double minutesToFinishOfDay = -1;
    /// The order of this run whose ride home the plan begins in.
    int takesOverFrom = 0;
};

/// What a run has placed so far: the plans by order id.
using PlacedPlans = std::map<int, const LiteralPlan*>;
// A named object because LiteralRating keeps a reference to it; a temporary as default argument
// would be gone before Rate runs.
inline const PlacedPlans NothingPlaced;

class LiteralRating
{
public:
    // Only references are kept, so all four arguments must outlive the rating. Use one object for
    // one call of Rate, since the plan's parts pile up in a member.
    LiteralRating(const TimeLine& line, const Job& job, const RunRules& rules,
                  const PlacedPlans& placed = NothingPlaced)
        : T(line), O(job), rules(rules), placed(placed)
    {}

    // Needs a timeline whose NextFreeIndex is not -1. It walks day by day from there, taking each
    // day's work off WQ until the rest fits, and gives nothing when the timeline ends first or
    // Accepted turns the plan down. Rides and work are counted in quarters.
    std::optional<LiteralPlan> Rate()
    {
        const Worker& E = T.worker;
        const int next = T.NextFreeIndex;
        LocalTime actDate = T.quarters[next].start.Date();
        const bool routed = rules.CalculatedRealDrivingTime > 0;
        // Only whole quarters count: a routed time of 50 minutes gives 3.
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
        // Looks back through the same day for the nearest quarter with coordinates. If there is
        // one, the ride out (PQ) and the plan's distance start from that place instead of the
        // start point.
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
        // With an attendant the work takes half the time: 120 minutes are 4 quarters instead of 8.
        double WQ = RoundToEven(O.workMinutes / (E.hasOneAttendant ? 30 : 15));
        const double WQ0 = WQ;
        double RQ = Ride(plan.distance);
        // HB is the ride on days that end at home with work still left; SQ is the ride from the
        // start point and, by default, the final one home.
        double HB = SQ;
        if (rules.SupressDrivingTime || startDistance == 0)
            SQ = PQ = RQ = HB = 0;
        bool overnight = false;
        // With a limit of 60, a ride of 5 quarters (75 minutes) means staying away. A limit of 0
        // or an unknown start distance switches this off again below, while MustStayOvernight
        // overrides everything.
        if (RQ * 15 > E.drivingMinutesLimitHomeRide) {
            HB = 0;
            overnight = true;
        } else {
            overnight = HB == 0;
        }
        overnight = overnight && startDistance != 0 && E.drivingMinutesLimitHomeRide != 0;
        overnight = overnight || rules.MustStayOvernight;
        plan.rideMinutes = RQ * 15;
        // Work alone, without rides, already exceeds the free run, so walking the days is
        // pointless.
        if (WQ0 > T.FreeIndexCount)
            return std::nullopt;

        // Behind a stored item of the day, or in the ride home of an order of this run, and only when nothing blocked
        // lies between.
        plan.first = T.quarters[next].start;
        double corr = 0;
        if (found != -1 && T.quarters[found].OrderId > 0 && !T.quarters[found].IsPast &&
            std::all_of(&T.quarters[found + 1], &T.quarters[next], [](const Quarter& q) { return q.IsFree(); })) {
            const auto before = placed.find(T.quarters[found].OrderId);
            // A stored item keeps its own ride, so the plan begins in the quarter right after it.
            // An order of this run gives up its last part instead: with 3 quarters of ride home
            // and the next free quarter at 11:00, the plan begins at 10:15.
            if (T.quarters[found].OrderItemId != 0) {
                plan.first = T.quarters[found].start + std::chrono::minutes(15);
            } else if (before != placed.end()) {
                corr = before->second->parts.back().QuarterCount;
                plan.first = plan.first - Quarters(corr);
                plan.takesOverFrom = before->first;
            }
        }

        bool firstDay = true;
        bool afterFreeDay = false;
        bool stayingAway = false;
        bool moveStart = false;
        for (;; actDate = actDate.Date().AddDays(1)) {
            if (actDate.Date() > T.quarters.back().start.Date())
                return std::nullopt;
            const std::vector<const Quarter*> day = RegularQuartersOn(actDate);
            if (day.empty()) {
                // A day without regular quarters counts as a whole, 96 quarters being 24 hours.
                Add(actDate.IsWeekend() ? WeekEnd : FreeTime, 96);
                firstDay = false;
                afterFreeDay = true;
                continue;
            }
            if (!firstDay)
                actDate = day.front()->start;
            // The first day offers only its share of the free run plus the quarters taken over.
            // Later days count all free regular quarters, even around a blocked one; Accepted then
            // rejects a span that runs over it.
            const double dayQ =
                firstDay
                    ? FreeInRun(actDate) + corr
                    : static_cast<double>(std::ranges::count_if(day, [](const Quarter* q) { return q->IsFree(); }));
            const double morning = firstDay ? 0 : day.front()->start.MinuteOfDay() / 15.0;
            const double evening = TimeLineDay(T.worker.schedule.On(actDate), actDate.Date()).EveningQuartersOfDay();
            if (morning != 0)
                Add(!afterFreeDay && stayingAway ? OverNightStay : NormalNight, morning);
            if (std::exchange(moveStart, false))
                plan.first = actDate;

            double ride = 0;
            if (firstDay) {
                // PQ serves for the first ride only, and 0 falls back to SQ.
                ride = PQ != 0 ? std::exchange(PQ, 0) : SQ;
                Add(TimeTo, ride);
            } else if (afterFreeDay || !stayingAway) {
                ride = afterFreeDay ? SQ : HB;
                Add(TimeTo, ride);
            }
            // Can drop below zero when the ride is longer than the day. The negative part that
            // follows makes Accepted refuse the plan.
            const double avail = dayQ - ride;
            if (rules.SupressHomeRide)
                SQ = 0;
            // The ride home need not fit into the day's free quarters. It may run past the end of
            // the shift, which makes minutesToFinishOfDay negative, but Accepted still requires
            // its quarters to be free.
            if (avail >= WQ) {
                // The order of these steps decides: a ride from an alternative start still ends at
                // the employee's home (HQ), and a calculated last ride replaces that, even a
                // suppressed one.
                if (!rules.SupressHomeRide && hasAlternative)
                    SQ = HQ;
                if (rules.CalculatedHomeRideOnLastDay != 0)
                    SQ = std::trunc(rules.CalculatedHomeRideOnLastDay / 15);
                Add(WorkingTime, WQ);
                Add(TimeToHome, SQ);
                const double m2 = day.front()->start.MinuteOfDay() / 15.0;
                // The 1 is taken off because `last` names a quarter's start. A later day beginning
                // at 8:00 (32) with 2 of ride, 4 of work and 2 home gives 39, which is 9:45.
                plan.last = firstDay ? plan.first + Quarters(ride + WQ + SQ - 1)
                                     : actDate.Date() + Quarters(m2 + ride + WQ + SQ - 1);
                plan.minutesToFinishOfDay = T.worker.schedule.On(plan.last).End - plan.last.MinuteOfDay();
                return Accepted(corr);
            }
            // Checked before `overnight`, so a free day tomorrow brings even someone staying away
            // home tonight, at the cost of SQ quarters of work.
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
            // The first day brought no work, for example when the ride used up all its free
            // quarters. Its parts and the takeover are dropped, and the start moves to the next
            // working day.
            if (firstDay && WQ == WQ0) {
                moveStart = true;
                plan.parts.clear();
                plan.takesOverFrom = 0;
                corr = 0;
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

    // Expects a date at midnight, since it is compared with start.Date(); a time of day would
    // match nothing.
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
    std::optional<LiteralPlan> Accepted(double corr) const
    {
        // Parts begin differently when the first day's were dropped and the next day opened with a
        // night or a free day.
        if (plan.parts.front().TimeType != TimeTo)
            return std::nullopt;
        if (std::ranges::any_of(plan.parts, [](const TimeParts& part) { return part.QuarterCount < 0; }))
            return std::nullopt;
        // The quarters of a ride home that is taken over are not in the way.
        const LocalTime from = plan.first + Quarters(corr);
        // Quarters outside the regular hours count too, so a plan over several days also needs its
        // nights unblocked.
        for (const Quarter& quarter : T.quarters) {
            if (quarter.start >= from && quarter.start <= plan.last && !quarter.IsFree())
                return std::nullopt;
        }
        return plan;
    }

    const TimeLine& T;
    const Job& O;
    const RunRules& rules;
    const PlacedPlans& placed;
    LiteralPlan plan;
};

/// A whole run done the long way: every pass searches all timelines and rates every open job from scratch.
class LiteralRun
{
public:
    // Only the first `listedCount` jobs are open; those behind can be placed just as the child of
    // another. Run marks the quarters behind the given pointers. m_plans is sized from m_jobs,
    // which must therefore stay declared before it, as the parameter has been moved from.
    LiteralRun(std::vector<Job> jobs, int listedCount, Lines lines, RunRules rules)
        : m_jobs(std::move(jobs)), m_lines(std::move(lines)), m_rules(rules), m_plans(m_jobs.size())
    {
        for (int index = 0; index < listedCount; ++index)
            m_open.push_back(index);
    }

    /// Without the due-date pass, whose jobs it leaves alone.
    void Run()
    {
        std::optional<int> line;
        std::optional<int> best;
        while (!m_open.empty()) {
            const bool near = best && IsNear(m_jobs[*best]);
            line = SearchAll(m_lines, near ? line : std::nullopt, 6);
            // The first search may have closed short runs and reported nothing for their
            // timelines, so a second look can find runs behind them. The run ends when both come
            // back empty.
            if (!line && !(line = SearchAll(m_lines, std::nullopt, 6)))
                return;

            std::vector<int> rated;
            if (near) {
                const double lat = m_rules.AlternativeLat != 0 ? m_rules.AlternativeLat : m_jobs[*best].lat;
                const double lng = m_rules.AlternativeLng != 0 ? m_rules.AlternativeLng : m_jobs[*best].lng;
                rated = RateAll(*line, [&](const Job& job) {
                    return DistanceCalculator::GetDistanceBetweenTwoPoints(lat, lng, job.lat, job.lng) * 1000 <=
                           m_rules.DistanceNear;
                });
            }
            // A child is never picked by itself, so a near pass that rates only children has found nothing.
            std::erase_if(rated, [&](int index) { return m_jobs[index].isChild; });
            if (rated.empty())
                rated = RateAll(*line, [](const Job&) { return true; });
            std::erase_if(rated, [&](int index) { return m_jobs[index].isChild; });
            if (rated.empty()) {
                // Closing the run keeps the loop moving: each pass either places a job or takes
                // free quarters away.
                CloseRun(*m_lines[*line]);
                continue;
            }

            best = Pick(rated);
            Place(*best, *line);
            if (const std::optional<int> child = m_jobs[*best].child) {
                // Placing the parent used up quarters, so the free run must be found anew before
                // the child is rated. A child that does not fit stays unplaced, as the picks above
                // leave children out.
                Search(*m_lines[*line], 6);
                if (m_lines[*line]->NextFreeIndex != -1 && !m_placedIds.contains(m_jobs[*child].id) &&
                    Rate(*child, *line))
                    Place(*child, *line);
            }
        }
    }

    /// "order on timeline: first-end parts", in the order of placing.
    std::vector<std::string> Placed() const { return m_placed; }

private:
    bool IsNear(const Job& last) const
    {
        return m_rules.DistanceNear != 0 && std::ranges::any_of(m_open, [&](int index) {
                   const Job& job = m_jobs[index];
                   return DistanceCalculator::GetDistanceBetweenTwoPoints(last.lat, last.lng, job.lat, job.lng) * 1000 <
                          m_rules.DistanceNear;
               });
    }

    template <class Filter>
    std::vector<int> RateAll(int line, Filter filter)
    {
        std::vector<int> rated;
        for (const int index : m_open) {
            if (filter(m_jobs[index]) && Rate(index, line))
                rated.push_back(index);
        }
        return rated;
    }

    bool Rate(int index, int line)
    {
        // MayBePlanned gets a copy, and only the employee count is carried back to the job.
        Job job = m_jobs[index];
        if (!planning::MayBePlanned(job, *m_lines[line], m_rules))
            return false;
        m_jobs[index].necessaryEmployeeCount = job.necessaryEmployeeCount;
        m_plans[index] = LiteralRating(*m_lines[line], job, m_rules, m_placedPlans).Rate();
        return m_plans[index].has_value();
    }

    double RatingOf(int index) const
    {
        Job job = m_jobs[index];
        const LiteralPlan& plan = *m_plans[index];
        job.plan.parts = plan.parts;
        job.plan.first = plan.first;
        job.plan.last = plan.last;
        job.plan.rideMinutes = plan.rideMinutes;
        job.plan.minutesToFinishOfDay = plan.minutesToFinishOfDay;
        return planning::Rating(job);
    }

    // The lowest value wins, and a tie goes to the lower id: ratings 0, 12 and 12 for ids 3, 9 and
    // 5 pick 5. Jobs rated 0 are passed over, even when distance decides, unless all are; then the
    // first is taken. `rated` must not be empty.
    int Pick(const std::vector<int>& rated) const
    {
        std::optional<int> best;
        double bestValue = 0;
        for (const int index : rated) {
            if (RatingOf(index) == 0)
                continue;
            const double value = m_rules.RatingUseOnlyDistance ? m_plans[index]->distance : RatingOf(index);
            if (!best || value < bestValue || (value == bestValue && m_jobs[index].id < m_jobs[*best].id)) {
                best = index;
                bestValue = value;
            }
        }
        return best.value_or(rated.front());
    }

    void Place(int index, int lineIndex)
    {
        LiteralPlan& plan = *m_plans[index];
        if (plan.takesOverFrom != 0) {
            const int before = m_placedIndex.at(plan.takesOverFrom);
            LiteralPlan& previous = m_kept[before];
            // Shorten `last` before removing the part it is computed from. A previous order ending
            // with the quarter at 10:45 and 3 quarters of ride then ends at 10:00, and its line in
            // the result is rewritten in place.
            previous.last = previous.last - Quarters(previous.parts.back().QuarterCount);
            previous.parts.pop_back();
            m_placed[m_placedAt.at(before)] = Describe(before);
        }

        TimeLine& line = *m_lines[lineIndex];
        // Free quarters before the start are given up, so that the next search begins behind this
        // order.
        for (int i = line.NextFreeIndex; i < line.Size() && line.quarters[i].start < plan.first; ++i)
            line.quarters[i].OrderId = QuarterCode::Skipped;
        // Also overwrites the ride home taken over from the previous order. The coordinates are
        // what Rate later looks back for.
        for (Quarter& quarter : line.quarters) {
            if (quarter.start >= plan.first && quarter.start <= plan.last) {
                quarter.OrderId = m_jobs[index].id;
                quarter.Lat = m_jobs[index].lat;
                quarter.Lng = m_jobs[index].lng;
            }
        }

        // Copied because the next rating overwrites m_plans. The pointer stored below stays valid,
        // since a std::map does not move its elements. Describe reads m_kept and m_lineOf, so both
        // are filled before it is called.
        m_kept[index] = plan;
        m_lineOf[index] = lineIndex;
        m_placedPlans[m_jobs[index].id] = &m_kept[index];
        m_placedIndex[m_jobs[index].id] = index;
        m_placedIds.insert(m_jobs[index].id);
        m_placedAt[index] = m_placed.size();
        m_placed.push_back(Describe(index));
        // Removes by id, so every open entry with the same id goes; a child that was not listed
        // removes nothing.
        std::erase_if(m_open, [&](int open) { return m_jobs[open].id == m_jobs[index].id; });
    }

    std::string Describe(int index) const
    {
        const LiteralPlan& plan = m_kept.at(index);
        return u"%1 on %2: %3-%4 %5"_s.arg(m_jobs[index].id)
            .arg(m_lineOf.at(index) + 1)
            .arg(FormatTimeStamp(plan.first), FormatTimeStamp(plan.last), ToTimePartsInfo(plan.parts))
            .toStdString();
    }

    static void CloseRun(TimeLine& line)
    {
        const LocalTime date = line.quarters[line.NextFreeIndex].start.Date();
        // Closes only the run's first day, which leaves its later days to the next search.
        for (int i = line.NextFreeIndex; i < line.NextFreeIndex + line.FreeIndexCount; ++i) {
            if (line.quarters[i].start.Date() != date)
                break;
            line.quarters[i].OrderId = QuarterCode::NothingFits;
        }
    }

    std::vector<Job> m_jobs;
    Lines m_lines;
    RunRules m_rules;
    std::vector<int> m_open;
    std::vector<std::optional<LiteralPlan>> m_plans;
    std::map<int, LiteralPlan> m_kept;
    std::map<int, int> m_lineOf;
    PlacedPlans m_placedPlans;
    std::map<int, int> m_placedIndex;
    std::set<int> m_placedIds;
    std::map<int, size_t> m_placedAt;
    std::vector<std::string> m_placed;
};

} // namespace korvane::longway
