/*
 * Decides whether a job may go on a timeline, whether its finished plan holds, and what that plan
 * costs. `MayBePlanned` comes first and needs no plan; `PlanIsAcceptable`, `WhyPlanRanOut` and
 * `Rating` read a plan that must already be made. Refusals travel as an `ExcludeReason` in the
 * job, which `ReasonKey` turns into a caption key. Nothing is kept between calls.
 */
#include "planning/engine/OrderRules.h"

#include "core/Text.h"
#include "planning/engine/TimePlanner.h"

#include <algorithm>
#include <ranges>

namespace korvane::planning {
namespace {

bool Contains(const std::vector<int>& ids, int id)
{
    return std::ranges::find(ids, id) != ids.end();
}

// Answers false, so that a rule can store its reason and refuse in one expression. An earlier
// reason is overwritten.
bool Reject(Job& job, ExcludeReason reason)
{
    job.reason = reason;
    return false;
}

/// The first working day after the plan's first one begins with a quarter that is taken.
bool NextWorkingDayIsBooked(const Slot& slot)
{
    const auto later = std::ranges::find_if(slot.days | std::views::drop(1), &Slot::Day::isWorkingDay);
    // With no later working day nothing counts as booked, and the refusal becomes `DayTooShort`.
    if (later == slot.days.end())
        return false;
    const int first = slot.timeLine.IndexFrom(later->firstRegular);
    return first < slot.timeLine.Size() && !slot.timeLine.quarters[first].IsFree();
}

/// A plan that breaks the last rules either runs into what is booked on its own day, or has to go on on a later day,
/// which begins with a night or is taken.
ExcludeReason WhyPlanDoesNotFit(const TimePlan& plan, const Slot& slot)
{
    if (plan.lastDay && plan.lastDay->isFirstDay && !plan.startMoved)
        return ExcludeReason::RunsIntoBooking;
    return NextWorkingDayIsBooked(slot) ? ExcludeReason::NextDayBooked : ExcludeReason::DayTooShort;
}

} // namespace

bool MayBePlanned(Job& job, const TimeLine& timeLine, const RunRules& rules)
{
    const Worker& worker = timeLine.worker;
    const bool automatic = !rules.IsSingleCalculateMode;

    // This refusal stores no reason, so the job keeps the one it had.
    if (automatic && !worker.hasOneAttendant && job.necessaryEmployeeCount == 2)
        return false;
    if (automatic && job.hasNoCoordinates)
        return Reject(job, ExcludeReason::NoCoordinates);
    if (rules.UseZipArea && !Contains(job.zipAreas, worker.zipMainId))
        return Reject(job, ExcludeReason::NoZipMatch);
    if (job.removedFromBoard)
        return Reject(job, ExcludeReason::RemovedFromBoard);
    // A single calculation does not stop here, because `AssignAllOrders` has cleared the job's
    // date before.
    if (job.dueDate)
        return Reject(job, ExcludeReason::HasDueDate);
    if (job.qualificationId != 0 && !Contains(worker.qualifications, job.qualificationId))
        return Reject(job, ExcludeReason::MissingQualification);
    if (job.preferredEmployeeId != 0 && job.preferredEmployeeId != worker.id)
        return Reject(job, ExcludeReason::NotPreferredEmployee);

    // The count is a divisor below, so 0 has to become 1 first; the job keeps the new value. Two
    // people with 120 minutes of work need 120 / 15 / 2 = 4 quarters, and a gap of exactly 4 is
    // enough.
    if (job.necessaryEmployeeCount == 0)
        job.necessaryEmployeeCount = 1;
    if (timeLine.NextFreeIndex < 0 ||
        job.workMinutes / MinutesPerQuarter / job.necessaryEmployeeCount > timeLine.FreeIndexCount)
        return Reject(job, ExcludeReason::NotEnoughQuarters);
    // The index can be used only because a negative `NextFreeIndex` was refused above. Only the
    // day of the earliest date counts: 14:00 does not refuse a gap that opens at 08:00 on the same
    // day.
    if (automatic && job.earliestDate.Date() > timeLine.quarters[timeLine.NextFreeIndex].start)
        return Reject(job, ExcludeReason::TooEarly);
    return true;
}

bool PlanIsAcceptable(Job& job, const Slot& slot)
{
    const TimePlan& plan = job.plan;
    // `parts` must not be empty. `blockedFrom` describes the gap at the slot's own start, so a
    // plan with a moved start has its quarters checked one by one instead. The comparison is
    // strict: with a block from 12:00, a `last` of 11:45 passes and 12:00 does not.
    const bool fits = plan.parts.front().TimeType == TimeTypeEnum::TimeTo && HasSoundParts(plan) &&
                      (plan.startMoved ? slot.timeLine.IsFree({plan.first, plan.last})
                                       : !slot.blockedFrom || plan.last < *slot.blockedFrom);
    return fits || Reject(job, WhyPlanDoesNotFit(plan, slot));
}

ExcludeReason WhyPlanRanOut(const TimePlan& plan, const Slot& slot)
{
    const TimeLine& line = slot.timeLine;
    // The plan found no end, so a moved start is checked up to the timeline's last quarter.
    // Without a move, any block behind the gap stood in the way.
    const bool blocked =
        plan.startMoved ? !line.IsFree({plan.first, line.quarters.back().start}) : slot.blockedFrom.has_value();
    return HasSoundParts(plan) && !blocked ? ExcludeReason::OutOfPeriod : WhyPlanDoesNotFit(plan, slot);
}

ExcludeReason WhyNoTimeLine(std::span<const TimeLinePtr> timeLines)
{
    // No timelines at all also ends in `NoWorkingTime`, since `any_of` is false for an empty span.
    const bool anyQuarters = std::ranges::any_of(timeLines, [](const TimeLinePtr& line) { return line->Size() > 0; });
    return anyQuarters ? ExcludeReason::NoFreeTime : ExcludeReason::NoWorkingTime;
}

double Rating(const Job& job)
{
    const OrderRating rating{.weights = job.weights,
                             .timeParts = job.plan.parts,
                             .drivingTimeHome = job.plan.rideMinutes,
                             .minutesToFinishOfDay = job.plan.minutesToFinishOfDay,
                             .firstQuarterDate = job.plan.first,
                             .lastQuarterDate = job.plan.last,
                             .latestDate = job.latestDate,
                             .timeNeeded = static_cast<int>(job.workMinutes)};
    return rating.Total();
}

QString ReasonKey(ExcludeReason reason)
{
    // There is no `default`, so the compiler can warn about a reason without a case. Such a reason
    // would get the empty string.
    switch (reason) {
    case ExcludeReason::NeverRated:
    case ExcludeReason::None:
        break;
    case ExcludeReason::NoCoordinates:
        return u"No Coordinates"_s;
    case ExcludeReason::NoZipMatch:
        return u"No Zip Match"_s;
    case ExcludeReason::RemovedFromBoard:
        return u"Order removed from Planningboard"_s;
    case ExcludeReason::HasDueDate:
        return u"Order has DueDate"_s;
    case ExcludeReason::MissingQualification:
        return u"missing Qualification"_s;
    case ExcludeReason::NotPreferredEmployee:
        return u"not preferred Employee"_s;
    case ExcludeReason::NotEnoughQuarters:
        return u"not enough Quarters"_s;
    case ExcludeReason::TooEarly:
        return u"Earliestdate later than Startdate"_s;
    case ExcludeReason::NoWorkingTime:
        return u"reason_no_working_time"_s;
    case ExcludeReason::NoFreeTime:
        return u"reason_no_free_time"_s;
    case ExcludeReason::OutOfPeriod:
        return u"reason_out_of_period"_s;
    case ExcludeReason::RunsIntoBooking:
        return u"reason_runs_into_booking"_s;
    case ExcludeReason::DayTooShort:
        return u"reason_day_too_short"_s;
    case ExcludeReason::NextDayBooked:
        return u"reason_next_day_booked"_s;
    }
    return {};
}

} // namespace korvane::planning
