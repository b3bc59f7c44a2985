#pragma once

#include "planning/engine/PlanningOptions.h"
#include "planning/operations/OrderItems.h"

// Commands on the marked bars. Both ask first, and do nothing for an empty list.
namespace korvane::planning {

/// Items that have gone or that somebody else has changed since they were read are left out, and the user is told.
Task<PlanResult> ReleaseMarkedItems(OrderItemList items, PromptsPtr prompts);

/// Items that have been released or changed by somebody else stay, and the user is told, as of those that have gone.
Task<PlanResult> DeleteMarkedItems(OrderItemList items, PromptsPtr prompts, PlanningOptions options = {});

} // namespace korvane::planning
