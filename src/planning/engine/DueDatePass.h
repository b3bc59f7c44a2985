#pragma once

#include "planning/engine/Job.h"
#include "planning/engine/PlanningOptions.h"
#include "planning/engine/TimeLine.h"

#include <span>

namespace korvane::planning {

/// Places the jobs that have a due date at that very quarter, each on the employee whose rides cost least; a preferred
/// employee is asked first. A due date on a weekend moves to Monday. Answers the indexes of the jobs placed, in order.
std::vector<int> AssignDueDateOrders(std::span<Job> jobs, std::span<const TimeLinePtr> timeLines,
                                     const RunRules& rules);

} // namespace korvane::planning
