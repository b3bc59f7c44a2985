#pragma once

#include "planning/engine/PlanningOptions.h"
#include "planning/operations/OrderItems.h"

// Releasing planned work to the employees' devices.
namespace korvane::planning {

/// Releases the orders of the items in bulk, as far as they are planned. Sub items are passed over; no mail is queued.
Task<> Send2Employee(OrderItemList items);

/// Releases the item's order, or the item itself when the order is split, and queues the release mail. False when it
/// was not in the planned state.
Task<bool> Send2Employee(KorvaneOrderItemPtr item);

/// Stores an edited item and keeps in step what depends on it: the distributed time of a split order, the child item,
/// or the synchronous sub items. A synchronous sub item itself only takes its main item's times.
Task<> SaveOrderItem(KorvaneOrderItemPtr item, PlanningOptions options = {});

// The same as steps of a larger change.
Task<bool> Send2Employee(Transaction* change, KorvaneOrderItemPtr item);
Task<> SaveOrderItem(Transaction* change, KorvaneOrderItemPtr item, PlanningOptions options);

} // namespace korvane::planning
