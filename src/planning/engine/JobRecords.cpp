/*
 * Copies an order record into the plain job that a run works on, and copies the run's findings
 * back into the record. ToJob takes the inputs only; WriteBack then adds the reason, the latest
 * rating and the placement, each only if the job has one. Fields for which the run has no result
 * keep what the record held before.
 */
#include "planning/engine/JobRecords.h"

#include "core/Format.h"
#include "core/Lang.h"
#include "core/Text.h"
#include "planning/engine/OrderRules.h"
#include "planning/engine/PlanningData.h"
#include "store/tables/orders/KorvaneOrders.h"

namespace korvane::planning {
namespace {

// The labels do not match the field names: NightQuarters shows the morning and UsedQuarters the
// ride. "A" stands for work that ends on the first day; "B" adds the later day and the last
// quarter.
QString DebugInfo(const TimePlan::LastDay& day, LocalTime lastQuarter)
{
    const QString figures =
        u"NightQuarters: %1 UsedQuarters: %2 RemainingQuartersNeeded: %3 QuartersHomeRide: %4"_s.arg(
            FormatNumber(day.morning), FormatNumber(day.ride), FormatNumber(day.work), FormatNumber(day.homeRide));
    if (day.isFirstDay)
        return u"A "_s + figures;
    return u"B %1 ActDate: %2 End: %3"_s.arg(figures, FormatTimeStamp(day.date), FormatTimeStamp(lastQuarter));
}

void WriteRating(const TimePlan& plan, KorvaneOrders& order)
{
    order.RatingFirstQuarterDate = plan.first;
    order.RatingLastQuarterDate = plan.last;
    order.timeParts = plan.parts;
    order.Distance = plan.distance;
    // The plan has a single figure for its rides, which goes into the home field below, so this
    // one is cleared.
    order.RatingDrivingTime = 0;
    order.RatingDrivingTimeHome = plan.rideMinutes;
    order.RatingMinutesToFinishOfDay = plan.minutesToFinishOfDay;
    order.OverNightStayCount = plan.overNightStays;
    order.RatingCorrectHomeRideOfOrderId = plan.previousOrderId;
    order.RatingCorrectHomeRideQuarters = plan.takenOverQuarters;
    if (plan.lastDay)
        order.DebugInfo = DebugInfo(*plan.lastDay, plan.last);
}

void WritePlacement(const Job& job, const KorvaneEmployeePtr& employee, KorvaneOrders& order)
{
    const Job::Placement& placement = *job.placement;
    order.PlanningStart = job.plan.first;
    order.PlanningEnd = placement.end;
    order.Employee = employee;
    order.IsHandled = true;
    order.TimeTo = placement.dueDateRideMinutes.value_or(0);
    // For a due-date order the rides are already in TimeTo as one sum, so its ride home and
    // previous item are left alone.
    if (!placement.dueDateRideMinutes) {
        order.TimeToHome = job.plan.rideMinutes;
        order.PreviousOrderItemId = 0;
    }
    order.ParentOrderId = placement.parentOrderId.value_or(order.ParentOrderId);
}

} // namespace

// Zip areas and the child index are not filled here; they stay empty until the caller sets them.
Job ToJob(const KorvaneOrders& order)
{
    return {.id = order.Id,
            .lat = order.CustomerLat,
            .lng = order.CustomerLng,
            .workMinutes = order.WorkingDurationNeeded(),
            .necessaryEmployeeCount = order.NecessaryEmployeeCount,
            .qualificationId = order.QualificationId,
            .preferredEmployeeId = order.PreferredEmployeeId,
            .hasNoCoordinates = order.GeoVerified == AddressNotFound,
            .removedFromBoard = order.RemoveFromPlanningBoard,
            .isHandled = order.IsHandled,
            .isChild = !order.ParentOrderNumber.isEmpty(),
            .earliestDate = order.EarliestDate,
            .latestDate = order.LatestDate,
            .dueDate = order.HasDueDate() ? std::optional(order.DueDate) : std::nullopt,
            .weights = order.RatingInputs().weights};
}

void WriteBack(const Job& job, std::span<const TimeLinePtr> timeLines, KorvaneOrders& order)
{
    order.NecessaryEmployeeCount = job.necessaryEmployeeCount;
    // The run may have moved a weekend due date to Monday, and the record has to follow.
    order.DueDate = job.dueDate.value_or(order.DueDate);
    if (job.reason != ExcludeReason::NeverRated)
        order.RatingLastExcludeReason = Lang::GetString(ReasonKey(job.reason));
    if (job.wasRated)
        WriteRating(job.plan, order);
    // The placement holds only an index, so the timelines must be the run's own, in the same
    // order.
    if (job.placement)
        WritePlacement(job, timeLines[job.placement->timeLine]->employee, order);
}

} // namespace korvane::planning
