#pragma once

#include "planning/engine/PlanningOptions.h"
#include "planning/operations/OrderItems.h"

// Sharing a planned item with a colleague, and the order's fixed date, as the bar's menu offers them.
namespace korvane::planning {

/// Adds a synchronous share of the item for the employee. The minutes are then spread evenly over the item and all
/// its shares, and the item's end is worked out for the minutes it keeps; the shares take that end. Refused, with a
/// message, for the item's own employee and for one who has a share already.
Task<PlanResult> ShareItem(KorvaneOrderItemPtr item, KorvaneEmployeePtr employee, PromptsPtr prompts,
                           PlanningOptions options = {});

/// Makes the item's start the order's fixed date, or removes it (01.01.2000). Answers the stored order, or null when
/// the item or the order has gone or another user has changed the item or its order's state since `item` was read,
/// which the user has been told.
Task<KorvaneOrdersPtr> SetFixedDate(KorvaneOrderItemPtr item, bool fixed, PromptsPtr prompts);

/// The chat line that tells of the change.
QString FixedDateMessage(const KorvaneOrders& order);

} // namespace korvane::planning
