#pragma once

#include "planning/engine/PlanningOptions.h"
#include "planning/operations/OrderItems.h"

// Items that several employees work on together.
namespace korvane::planning {

/// An employee holds at most one sub item of an item.
Task<bool> SplitIsAllowed(KorvaneOrderItemPtr item, KorvaneEmployeePtr employee);

/// Shares the minutes evenly between the main item and its synchronous sub items, which also take its end and time
/// plan. Answers the employees of those sub items.
Task<EmployeeIds> BalanceOrderItems(KorvaneOrderItemPtr mainItem);

/// Plans the child order of the item's order anew, right behind the item and for the same team. False when there is no
/// single child order, or when it does not fit, which leaves it new.
Task<bool> CreateChildOrders(KorvaneOrderItemPtr item, PlanningOptions options = {});

} // namespace korvane::planning
