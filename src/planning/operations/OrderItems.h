#pragma once

#include "core/LocalTime.h"
#include "core/Task.h"
#include "store/RecordPtrs.h"

#include <QString>

#include <set>
#include <vector>

// The reads and small writes that the planning operations are made of. Like those, they throw at a refused write.
namespace korvane::planning {

using OrderItemList = std::vector<KorvaneOrderItemPtr>;
/// The employees whose rows an operation has changed.
using EmployeeIds = std::set<int>;

/// The `StartDateTime` of an order that is not planned.
inline constexpr LocalTime NoStartDate(2000, 1, 1);

/// Null for the id 0 and for a record that has gone.
Task<KorvaneOrderItemPtr> FindItem(int id);
Task<KorvaneOrdersPtr> FindOrder(int id);
Task<KorvaneEmployeePtr> FindEmployee(int id);

Task<OrderItemList> ItemsOfOrder(int orderId);
/// The items whose `SubItemParentOrderItemId` is this one.
Task<OrderItemList> SubItemsOf(int itemId);
/// The orders that the order's `ChildOrderNumber` names: usually one or none.
Task<std::vector<KorvaneOrdersPtr>> ChildOrdersOf(KorvaneOrdersPtr order);
/// The id of the first state with this base event, or 0.
Task<int> StateIdOf(QString baseEvent);

/// Stores a child order that has lost its items as new and not scheduled.
Task<> ReturnChildToNew(KorvaneOrdersPtr child);

EmployeeIds EmployeesOf(const OrderItemList& items);

/// Stores whether the employee drives on after the item instead of going home, also in the items that depend on it.
/// An item that has gone is skipped.
Task<> SetSupressHomeRide(int itemId, bool supress);
Task<> UpdateHomeRideOfDependingOrderItems(KorvaneOrderItemPtr item);

} // namespace korvane::planning
