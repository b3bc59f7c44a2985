#pragma once

#include "planning/engine/PlanningOptions.h"
#include "planning/operations/OrderItems.h"

// A child order is done right after its parent, by the same employees, and is never planned on its own.
namespace korvane::planning {

/// Plans the order's child behind the parent's new item. Answers the child if it does not fit; null when it is planned
/// or when there is no single one.
Task<KorvaneOrdersPtr> InsertChildOrder(Transaction* change, KorvaneOrdersPtr order, KorvaneOrderItemPtr item,
                                        PlanningOptions options);
/// The same, and the user is told of a child that does not fit.
Task<> InsertChildOrderOrTell(Transaction* change, KorvaneOrdersPtr order, KorvaneOrderItemPtr item,
                              PlanningOptions options);

/// Moves the child's only item behind the parent's moved item, on whichever row it lies. False when there is no such
/// item or it does not fit.
Task<bool> RearrangeChildOrder(Transaction* change, KorvaneOrdersPtr order, KorvaneOrderItemPtr item,
                               PlanningOptions options);

/// Plans the child order of the item's order anew, right behind the item and for the same team. False when there is no
/// single child order, or when it does not fit, which leaves it new.
Task<bool> CreateChildOrders(Transaction* change, KorvaneOrderItemPtr item, PlanningOptions options);
Task<bool> CreateChildOrders(KorvaneOrderItemPtr item, PlanningOptions options = {});

} // namespace korvane::planning
