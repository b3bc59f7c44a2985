/*
 * Looks up orders, items and their relatives, and makes the small writes that larger planning
 * steps share. The lookups read straight from the tables, while the writes go through the caller's
 * Transaction. The home ride functions build on one another: RestoreRideHome checks the employee
 * and calls SetSupressHomeRide, which stores the flag and has it passed on to the sub items.
 */
#include "planning/operations/OrderItems.h"

#include "store/tables/orders/KorvaneOrderItem.h"
#include "store/tables/orders/KorvaneOrderState.h"
#include "store/tables/orders/KorvaneOrders.h"
#include "store/tables/staff/KorvaneEmployee.h"

namespace korvane::planning {
namespace {

template <class R>
Task<std::shared_ptr<R>> Find(int id)
{
    if (id == 0)
        co_return nullptr;
    const auto record = co_await Table::Get<R>(id);
    // A record whose Id is 0 counts as not found, so callers have only null to test for.
    co_return record->Id != 0 ? record : nullptr;
}

} // namespace

Task<KorvaneOrderItemPtr> FindItem(int id)
{
    return Find<KorvaneOrderItem>(id);
}

Task<KorvaneOrdersPtr> FindOrder(int id)
{
    return Find<KorvaneOrders>(id);
}

Task<KorvaneEmployeePtr> FindEmployee(int id)
{
    return Find<KorvaneEmployee>(id);
}

Task<OrderItemList> ItemsOfOrder(int orderId)
{
    return Table::Select<KorvaneOrderItem>(Where(&KorvaneOrderItem::OrderId, orderId));
}

Task<OrderItemList> WithOrders(OrderItemList items)
{
    std::vector<int> orderIds;
    for (const KorvaneOrderItemPtr& item : items)
        orderIds.push_back(item->OrderId);
    const auto orders = co_await Table::GetByIds<KorvaneOrders>(orderIds);
    std::erase_if(items, [&](const KorvaneOrderItemPtr& item) {
        // The list is a copy but its records are shared, so the caller's own items get their Order
        // too. For items of the orders 7, 7 and 9, where 9 has gone, two items come back, and the
        // third is left with a null Order.
        item->Order = orders.value(item->OrderId);
        return !item->Order;
    });
    co_return items;
}

Task<OrderItemList> SubItemsOf(int itemId)
{
    // Every main item has the parent 0.
    if (itemId == 0)
        co_return {};
    co_return co_await Table::Select<KorvaneOrderItem>(Where(&KorvaneOrderItem::SubItemParentOrderItemId, itemId));
}

Task<std::vector<KorvaneOrdersPtr>> ChildOrdersOf(KorvaneOrdersPtr order)
{
    // An empty number would otherwise select the orders whose own number is empty.
    if (order->ChildOrderNumber.isEmpty())
        co_return {};
    auto children = co_await Table::Select<KorvaneOrders>(Where(&KorvaneOrders::OrderNumber, order->ChildOrderNumber));
    // An order that names itself would lose its own items when its child is planned anew.
    std::erase_if(children, [&](const KorvaneOrdersPtr& child) { return child->Id == order->Id; });
    co_return children;
}

Task<int> StateIdOf(QString baseEvent)
{
    const auto states = co_await Table::Select<KorvaneOrderState>(Where(&KorvaneOrderState::BaseEvent, baseEvent));
    co_return states.empty() ? 0 : states.front()->Id;
}

Task<> MarkScheduled(Transaction* change, KorvaneOrdersPtr order, LocalTime start)
{
    using R = KorvaneOrders;
    const int planned = co_await StateIdOf("PLANNED");
    co_await change->SaveValues(order, {{&R::Scheduled, true},
                                        {&R::PlannedMinutes, order->TimeNeeded},
                                        {&R::OrderState, planned},
                                        {&R::StartDateTime, start}});
}

Task<> ReturnChildToNew(Transaction* change, KorvaneOrdersPtr child)
{
    const int newState = co_await StateIdOf("NEW");
    // The start and the planned minutes keep their stored values.
    co_await change->SaveValues(child, {{&KorvaneOrders::OrderState, newState}, {&KorvaneOrders::Scheduled, false}});
}

int StateOf(const KorvaneOrderItem& item, const KorvaneOrders& order)
{
    // A split part with a state of its own answers with that, whatever the order says; with None
    // it falls back to the order's state. On an item that is not split, OrderItemState is ignored
    // even when set.
    return item.IsSplittedOrder && item.OrderItemState != OrderStateId::None ? item.OrderItemState : order.OrderState;
}

EmployeeIds EmployeesOf(const OrderItemList& items)
{
    EmployeeIds ids;
    for (const KorvaneOrderItemPtr& item : items)
        ids.insert(item->EmployeeId);
    return ids;
}

Task<> SetSupressHomeRide(Transaction* change, int itemId, bool supress)
{
    if (const KorvaneOrderItemPtr item = co_await FindItem(itemId)) {
        // Must be set before the sub items are updated, since they copy the flag from this object.
        item->SupressHomeRide = supress;
        co_await change->Save(item);
        co_await UpdateHomeRideOfDependingOrderItems(change, item);
    }
}

Task<> UpdateHomeRideOfDependingOrderItems(Transaction* change, KorvaneOrderItemPtr item)
{
    // Goes one level down, not to sub items of sub items. For an item with the Id 0 the list is
    // empty, which keeps the flag off the main items.
    for (const KorvaneOrderItemPtr& dependent : co_await SubItemsOf(item->Id))
        co_await change->SaveValues(dependent, {{&KorvaneOrderItem::SupressHomeRide, item->SupressHomeRide}});
}

Task<> RestoreRideHome(Transaction* change, int previousItemId, int employeeId)
{
    const KorvaneOrderItemPtr previous = co_await FindItem(previousItemId);
    // For employee 5, a predecessor that belongs to employee 3 stays untouched. The id 0 finds no
    // item and changes nothing either.
    if (previous && previous->EmployeeId == employeeId)
        co_await SetSupressHomeRide(change, previousItemId, false);
}

} // namespace korvane::planning
