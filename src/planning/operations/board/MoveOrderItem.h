#pragma once

#include "planning/engine/PlanningOptions.h"
#include "planning/operations/OrderItems.h"

namespace korvane::planning {

/// Whether a dispatcher may move the item by hand: a planned one that is not yet released, and no share that runs
/// with its main item, which takes it along. `orderState` is that of the item's order.
bool MayBeMoved(const KorvaneOrderItem& item, int orderState);
/// Why not, for the user; empty when it may.
QString WhyNotMoved(const KorvaneOrderItem& item, int orderState);

/// Moves an item, as the board has loaded it, to an employee and a time. Its synchronous sub items and its child order
/// follow; the item of an order with a child stays on its row. Refused, with a message, for an item that may not be
/// moved as stored. `item` itself is not changed: reload the rows.
Task<PlanResult> MoveOrderItem(KorvaneOrderItemPtr item, KorvaneEmployeePtr employee, LocalTime start, bool snap,
                               PromptsPtr prompts, PlanningOptions options = {});

} // namespace korvane::planning
