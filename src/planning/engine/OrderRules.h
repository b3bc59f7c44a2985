#pragma once

#include "planning/engine/Job.h"
#include "planning/engine/PlanningOptions.h"
#include "planning/engine/Slot.h"

namespace korvane::planning {

/// The rules that need no time plan, in their fixed order. The first that applies leaves its reason in the job.
bool MayBePlanned(Job& job, const TimeLine& timeLine, const RunRules& rules);

/// The rules on a finished time plan: it begins with its ride, has sound parts and runs into nothing. A plan that
/// breaks one leaves in the job what did not fit.
bool PlanIsAcceptable(Job& job, const Slot& slot);

/// Why a plan that ran past the period's last day was refused. The period is to blame only when the plan is sound and
/// nothing booked stands in its way: otherwise no longer period would have held it either.
ExcludeReason WhyPlanRanOut(const TimePlan& plan, const Slot& slot);

/// Why a job found no timeline at all: the reason of the jobs that were never rated.
ExcludeReason WhyNoTimeLine(std::span<const TimeLinePtr> timeLines);

/// What the job's plan costs; smaller is better.
double Rating(const Job& job);

/// The caption key of a reason; empty for none.
QString ReasonKey(ExcludeReason reason);

} // namespace korvane::planning
