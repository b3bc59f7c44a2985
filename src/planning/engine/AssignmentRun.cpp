/*
 * Fills the free quarters of the timelines job by job; a placed job stays where it is, though it
 * may lose its ride home to the next one. A pass goes from ChooseTimeLine to OpenSlot, then
 * PickBest rates the candidates and Place books the winner, followed by its child. Where nothing
 * fits, CloseFreeRun marks the free time instead. These steps share m_timeLine, which must be
 * chosen before a slot is opened or a job rated. Jobs travel as indexes into m_jobs, which keeps
 * its size after construction.
 */
#include "planning/engine/AssignmentRun.h"

#include "geo/GeoCoordinate.h"
#include "planning/engine/DueDatePass.h"
#include "planning/engine/OrderRules.h"
#include "planning/engine/ParallelFor.h"
#include "planning/engine/TimePlanner.h"

#include <algorithm>
#include <numeric>

namespace korvane {
namespace {

constexpr double MetresPerKm = 1000;

// The last minute that still belongs to the quarter, so an end does not fall on the start of the
// following one.
LocalTime EndOfQuarter(LocalTime start)
{
    return start + std::chrono::minutes(MinutesPerQuarter - 1);
}

DistanceCalculator::Point PointOf(const Job& job)
{
    return {job.lat, job.lng};
}

} // namespace

// The chooser is built from m_timeLines and the tables are sized from m_jobs, not from the
// parameters, which are moved from by then. The members must therefore stay declared in this
// order.
AssignmentRun::AssignmentRun(std::vector<Job> jobs, int listedCount, std::vector<TimeLinePtr> timeLines,
                             const RunRules& rules)
    : m_jobs(std::move(jobs)),
      m_listedCount(listedCount),
      m_timeLines(std::move(timeLines)),
      m_rules(rules),
      m_chooser(m_timeLines, rules),
      m_open(listedCount),
      m_homeDistances(m_jobs.size() * m_timeLines.size(), -1),
      m_ratings(m_jobs.size())
{
    std::iota(m_open.begin(), m_open.end(), 0);
    std::ranges::transform(m_jobs, std::back_inserter(m_points), PointOf);
}

void AssignmentRun::AssignAllOrders()
{
    AssignDueDateOrders();
    // Each pass that goes on has either placed a job or closed free quarters, so the loop runs out
    // of one or the other.
    while (AssignNextOrder()) {
    }
}

void AssignmentRun::AssignDueDateOrders()
{
    // The span begins at job 0, so the indexes it answers hold for m_jobs too.
    for (const int index : planning::AssignDueDateOrders(std::span(m_jobs).first(m_listedCount), m_timeLines, m_rules))
        RecordPlaced(index);
}

bool AssignmentRun::AssignNextOrder()
{
    if (m_open.empty())
        return false;
    const bool near = m_lastPicked && HasNearOrder(*m_lastPicked);
    if (!ChooseTimeLine(near)) {
        // Before the first pass no rule has had its say.
        for (const int index : m_open) {
            if (m_ratingCount == 0 && m_jobs[index].reason == ExcludeReason::NeverRated)
                m_jobs[index].reason = planning::WhyNoTimeLine(m_timeLines);
        }
        return false;
    }

    const Slot slot = OpenSlot();
    std::optional<int> best;
    if (near) {
        const Job& last = m_jobs[*m_lastPicked];
        // A coordinate of 0 in the rules counts as not set, and latitude and longitude are decided
        // separately.
        const double lat = m_rules.AlternativeLat != 0 ? m_rules.AlternativeLat : last.lat;
        const double lng = m_rules.AlternativeLng != 0 ? m_rules.AlternativeLng : last.lng;
        m_ratingCount += std::ssize(m_open);
        best = PickBest(JobsAround({lat, lng}), slot);
    }
    if (!best) {
        // The fallback counts all open jobs again: with 10 of them, a pass that finds nothing
        // suitable nearby adds 20.
        m_ratingCount += std::ssize(m_open);
        best = PickBest(m_open, slot);
    }

    if (best) {
        m_lastPicked = best;
        Place(*best);
        PlaceChild(m_jobs[*best]);
    } else {
        CloseFreeRun();
    }
    return !m_rules.IsSingleCalculateMode;
}

std::vector<int> AssignmentRun::Suggest()
{
    if (m_open.empty() || !ChooseTimeLine(false))
        return {};
    std::vector<int> fitting = RateOrders(m_open, OpenSlot());
    // Only a proposal: no quarter is reserved, and the job stays in m_open. Child orders are kept
    // here, while PickBest drops them in a full run.
    for (const int index : fitting)
        m_jobs[index].placement = {.timeLine = *m_timeLine, .end = EndOfQuarter(m_jobs[index].plan.last)};
    return fitting;
}

bool AssignmentRun::ChooseTimeLine(bool stay)
{
    m_timeLine = m_chooser.GetNextTimeLine(stay ? m_timeLine : std::nullopt);
    // The first choice may only have closed short runs; there is one more look behind them.
    if (!m_timeLine)
        m_timeLine = m_chooser.GetNextTimeLine();
    return m_timeLine.has_value();
}

Slot AssignmentRun::OpenSlot() const
{
    Slot slot(*m_timeLines[*m_timeLine]);
    const Quarter* before = slot.AdjoiningOrder();
    if (!before)
        return slot;

    // Behind a quarter with an OrderItemId the slot begins at the very next quarter. Behind a job
    // of this run that ends with a ride home it begins earlier: a ride of 2 quarters moves the
    // start back by 2, as the employee goes straight on. Place then takes that ride from the
    // earlier job.
    if (before->OrderItemId != 0) {
        slot.start = before->start + Quarters(1);
    } else if (const auto placed = m_placedById.find(before->OrderId); placed != m_placedById.end()) {
        const TimeParts& lastPart = m_jobs[placed->second].plan.parts.back();
        if (lastPart.TimeType == TimeTypeEnum::TimeToHome) {
            slot.takenOverQuarters = lastPart.QuarterCount;
            slot.start = slot.start - Quarters(lastPart.QuarterCount);
        }
    }
    return slot;
}

// The positions stay where they are through the run, so most of each distance is worked out once, and most jobs are
// ruled out, or in, without one.
bool AssignmentRun::HasNearOrder(int last) const
{
    // Metres, while the circle wants kilometres: 5000 becomes 5. With 0 there is no near order, so
    // the neighbourhood is not searched at all.
    const int radius = m_rules.DistanceNear;
    const DistanceCalculator::Circle circle(m_points[last], radius / MetresPerKm);
    return radius != 0 && std::ranges::any_of(m_open, [&](int index) {
               return !circle.SurelyExcludes(m_points[index]) &&
                      (circle.SurelyIncludes(m_points[index]) ||
                       DistanceCalculator::Between(circle.centre, m_points[index]) * MetresPerKm < radius);
           });
}

// The centre may be the alternative position from the rules, so this can come back empty although
// HasNearOrder found a job.
std::vector<int> AssignmentRun::JobsAround(const DistanceCalculator::Point& centre) const
{
    const int radius = m_rules.DistanceNear;
    const DistanceCalculator::Circle circle(centre, radius / MetresPerKm);
    std::vector<int> around;
    std::ranges::copy_if(m_open, std::back_inserter(around), [&](int index) {
        return !circle.SurelyExcludes(m_points[index]) &&
               (circle.SurelyIncludes(m_points[index]) ||
                DistanceCalculator::Between(centre, m_points[index]) * MetresPerKm <= radius);
    });
    return around;
}

// May run for several jobs at once, so it writes only to entries of its own index. The candidates
// must not name an index twice.
bool AssignmentRun::RateOrder(int index, const Slot& slot)
{
    Job& job = m_jobs[index];
    // Cleared first, or a job turned down now would keep the rating of an earlier slot and look as
    // if it fitted.
    m_ratings[index].reset();
    if (!planning::MayBePlanned(job, slot.timeLine, m_rules))
        return false;

    // One row of jobs per timeline: with 100 jobs, job 5 on timeline 2 is entry 205.
    double& homeDistance = m_homeDistances[*m_timeLine * m_jobs.size() + index];
    if (homeDistance < 0)
        homeDistance = planning::HomeDistance(slot.timeLine.worker, job);
    if (!planning::CalculateOrderRating(job, slot, m_rules, homeDistance) || !planning::PlanIsAcceptable(job, slot))
        return false;

    m_ratings[index] = planning::Rating(job);
    return true;
}

std::vector<int> AssignmentRun::RateOrders(const std::vector<int>& candidates, const Slot& slot)
{
    ParallelFor(m_rules.Threads, candidates, [&](int index) { RateOrder(index, slot); });
    std::vector<int> fitting;
    std::ranges::copy_if(candidates, std::back_inserter(fitting),
                         [&](int index) { return m_ratings[index].has_value(); });
    return fitting;
}

std::optional<int> AssignmentRun::PickBest(const std::vector<int>& candidates, const Slot& slot)
{
    std::vector<int> fitting = RateOrders(candidates, slot);
    if (!m_rules.IsSingleCalculateMode)
        std::erase_if(fitting, [&](int index) { return m_jobs[index].isChild; });
    if (fitting.empty())
        return std::nullopt;

    // A rating of 0 counts as none: such a job is only taken when there is no other, and then the first.
    return std::ranges::min(fitting, {}, [&](int index) {
        // The smallest tuple wins: of the ratings 0, 12 and 7 it is the 7, and equal ones go to
        // the lower id. Ranking by distance alone still puts a rating of 0 last.
        const Job& job = m_jobs[index];
        const double rating = *m_ratings[index];
        return rating == 0 ? std::tuple(true, 0.0, index)
                           : std::tuple(false, m_rules.RatingUseOnlyDistance ? job.plan.distance : rating, job.id);
    });
}

void AssignmentRun::Place(int index)
{
    Job& job = m_jobs[index];
    // The earlier job's last quarter, parts and end shrink together. The length of the ride has to
    // be read before its part is removed.
    if (job.plan.takesOverHomeRide) {
        Job& previous = m_jobs[m_placedById.at(job.plan.previousOrderId)];
        previous.plan.last = previous.plan.last - Quarters(previous.plan.parts.back().QuarterCount);
        previous.plan.parts.pop_back();
        previous.placement->end = EndOfQuarter(previous.plan.last);
    }

    TimeLine& line = *m_timeLines[*m_timeLine];
    // If the next free index is 20 and the plan begins at 24, quarters 20 to 23 are skipped. A
    // plan that begins earlier, inside a ride home, skips none.
    for (int i = line.NextFreeIndex, first = line.IndexFrom(job.plan.first); i < first; ++i)
        line.quarters[i].OrderId = QuarterCode::Skipped;
    line.Reserve({job.plan.first, job.plan.last}, job.id, job.lat, job.lng);
    m_chooser.Changed(*m_timeLine);

    job.placement = {.timeLine = *m_timeLine, .end = EndOfQuarter(job.plan.last)};
    job.isHandled = true;
    RecordPlaced(index);
}

void AssignmentRun::PlaceChild(Job& parent)
{
    if (!parent.child)
        return;
    parent.childWasTried = true;
    // Place has just used up quarters, so the line is examined again before NextFreeIndex is read;
    // -1 means that no slot can be opened.
    m_chooser.Examine(*m_timeLine);

    Job& child = m_jobs[*parent.child];
    const bool hasRoom = m_timeLines[*m_timeLine]->NextFreeIndex != -1;
    // The order may already be placed through its listed copy and must not be booked a second
    // time.
    if (hasRoom && !m_placedById.contains(child.id) && RateOrder(*parent.child, OpenSlot())) {
        Place(*parent.child);
        // Place replaces the whole placement, so the parent can only be entered afterwards.
        child.placement->parentOrderId = parent.id;
    }
}

// Closes the free run only up to the end of its first day: if it reaches from Monday into Tuesday,
// Tuesday stays open for a later pass. Without these marks the next pass would meet the same slot
// again.
void AssignmentRun::CloseFreeRun()
{
    TimeLine& line = *m_timeLines[*m_timeLine];
    const LocalTime date = line.quarters[line.NextFreeIndex].start.Date();
    for (Quarter& quarter : std::span(line.quarters).subspan(line.NextFreeIndex, line.FreeIndexCount)) {
        if (quarter.start.Date() != date)
            break;
        quarter.OrderId = QuarterCode::NothingFits;
    }
    m_chooser.Changed(*m_timeLine);
}

void AssignmentRun::RecordPlaced(int index)
{
    const int id = m_jobs[index].id;
    m_placed.push_back(index);
    m_placedById.emplace(id, index);
    // By id, since a child is a second copy of an order that may be listed as well.
    std::erase_if(m_open, [&](int open) { return m_jobs[open].id == id; });
}

} // namespace korvane
