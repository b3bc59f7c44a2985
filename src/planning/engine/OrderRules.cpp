#include "planning/engine/OrderRules.h"

#include "core/Text.h"
#include "planning/engine/TimePlanner.h"

#include <algorithm>

namespace korvane::planning {
namespace {

bool Contains(const std::vector<int>& ids, int id)
{
    return std::ranges::find(ids, id) != ids.end();
}

bool Reject(Job& job, ExcludeReason reason)
{
    job.reason = reason;
    return false;
}

} // namespace

bool MayBePlanned(Job& job, const TimeLine& timeLine, const RunRules& rules)
{
    const Worker& worker = timeLine.worker;
    const bool automatic = !rules.IsSingleCalculateMode;

    if (automatic && !worker.hasOneAttendant && job.necessaryEmployeeCount == 2)
        return false;
    if (automatic && job.hasNoCoordinates)
        return Reject(job, ExcludeReason::NoCoordinates);
    if (rules.UseZipArea && !Contains(job.zipAreas, worker.zipMainId))
        return Reject(job, ExcludeReason::NoZipMatch);
    if (job.removedFromBoard)
        return Reject(job, ExcludeReason::RemovedFromBoard);
    if (job.dueDate)
        return Reject(job, ExcludeReason::HasDueDate);
    if (job.qualificationId != 0 && !Contains(worker.qualifications, job.qualificationId))
        return Reject(job, ExcludeReason::MissingQualification);
    if (job.preferredEmployeeId != 0 && job.preferredEmployeeId != worker.id)
        return Reject(job, ExcludeReason::NotPreferredEmployee);

    if (job.necessaryEmployeeCount == 0)
        job.necessaryEmployeeCount = 1;
    if (timeLine.NextFreeIndex < 0 ||
        job.workMinutes / MinutesPerQuarter / job.necessaryEmployeeCount > timeLine.FreeIndexCount)
        return Reject(job, ExcludeReason::NotEnoughQuarters);
    if (automatic && job.earliestDate.Date() > timeLine.quarters[timeLine.NextFreeIndex].start)
        return Reject(job, ExcludeReason::TooEarly);
    return true;
}

bool PlanIsAcceptable(const TimePlan& plan, const Slot& slot)
{
    if (plan.parts.front().TimeType != TimeTypeEnum::TimeTo || !HasSoundParts(plan))
        return false;
    if (plan.startMoved)
        return slot.timeLine.IsFree({plan.first, plan.last});
    return !slot.blockedFrom || plan.last < *slot.blockedFrom;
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
    }
    return {};
}

} // namespace korvane::planning
