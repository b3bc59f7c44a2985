#pragma once

#include "planning/engine/PlanningOptions.h"
#include "planning/operations/OrderItems.h"

namespace korvane::planning {

/// Moves an item, as the board has loaded it, to an employee and a time. Its synchronous sub items and its child order
/// follow; the item of an order with a child stays on its row. `item` itself is not changed: reload the rows.
Task<PlanResult> MoveOrderItem(KorvaneOrderItemPtr item, KorvaneEmployeePtr employee, LocalTime start, bool snap,
                               PromptsPtr prompts, PlanningOptions options = {});

} // namespace korvane::planning
