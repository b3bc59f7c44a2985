#pragma once

#include "core/LocalTime.h"
#include "planning/operations/Transaction.h"

#include <QString>

#include <vector>

// The reads and small writes that the planning operations are made of. Like those, they throw at a refused write.
namespace korvane::planning {

using OrderItemList = std::vector<KorvaneOrderItemPtr>;

/// The `StartDateTime` of an order that is not planned.
inline constexpr LocalTime NoStartDate(2000, 1, 1);

/// Null for the id 0 and for a record that has gone.
Task<KorvaneOrderItemPtr> FindItem(int id);
Task<KorvaneOrdersPtr> FindOrder(int id);
Task<KorvaneEmployeePtr> FindEmployee(int id);

Task<OrderItemList> ItemsOfOrder(int orderId);
/// Gives each item its `Order`, read in one request, and leaves out the items whose order has gone.
Task<OrderItemList> WithOrders(OrderItemList items);
/// The items whose `SubItemParentOrderItemId` is this one.
Task<OrderItemList> SubItemsOf(int itemId);
/// The orders that the order's `ChildOrderNumber` names: usually one or none.
Task<std::vector<KorvaneOrdersPtr>> ChildOrdersOf(KorvaneOrdersPtr order);
/// The id of the first state with this base event, or 0.
Task<int> StateIdOf(QString baseEvent);

/// Stores the order as planned from `start` on, with all its minutes.
Task<> MarkScheduled(Transaction* change, KorvaneOrdersPtr order, LocalTime start);
/// Stores a child order that has lost its items as new and not scheduled.
Task<> ReturnChildToNew(Transaction* change, KorvaneOrdersPtr child);

/// The state that counts for the item: only a part of a split order has one of its own.
int StateOf(const KorvaneOrderItem& item, const KorvaneOrders& order);

EmployeeIds EmployeesOf(const OrderItemList& items);

/// Stores whether the employee drives on after the item instead of going home, also in the items that depend on it.
/// An item that has gone is skipped.
Task<> SetSupressHomeRide(Transaction* change, int itemId, bool supress);
Task<> UpdateHomeRideOfDependingOrderItems(Transaction* change, KorvaneOrderItemPtr item);
/// Gives the ride home back to the item that preceded one of this employee. A sub item inherits its main item's
/// predecessor, which lies on another row and is left alone.
Task<> RestoreRideHome(Transaction* change, int previousItemId, int employeeId);

} // namespace korvane::planning
