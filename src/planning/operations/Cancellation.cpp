#include "planning/operations/Cancellation.h"

#include "planning/operations/MailHelper.h"
#include "planning/operations/OrderHistory.h"
#include "store/TableHelper.h"
#include "store/files/FileService.h"
#include "store/tables/orders/KorvaneOrderItem.h"
#include "store/tables/orders/KorvaneOrders.h"

namespace korvane::planning {
namespace {

constexpr char StornoRequested[] = "STORNOREQUESTED";
constexpr char StornoAndPlanNew[] = "STORNOANDPLANNEW";

Task<OrderItemList> WithdrawOrder(KorvaneOrdersPtr order, bool planNew)
{
    order->OrderState = planNew ? OrderStateId::Planned : co_await StateIdOf(StornoRequested);
    order->StartDateTime = NoStartDate;
    order->KorFileName = "";
    co_await order->Save();

    const OrderItemList items = co_await ItemsOfOrder(order->Id);
    if (!planNew) {
        for (const KorvaneOrderItemPtr& item : items)
            co_await TableHelper::DeleteOrderItemOnClient(item, true);
    }
    co_return items;
}

Task<> CancelPart(KorvaneOrdersPtr order, KorvaneOrderItemPtr item)
{
    order->TimeDistributed -= item->SubItem_TimeNeeded;
    co_await order->Save();
    co_await TableHelper::DeleteOrderItemOnClient(item, true);
    for (const KorvaneOrderItemPtr& subItem : co_await SubItemsOf(item->Id))
        co_await subItem->Remove();
}

Task<> TakeBackPart(KorvaneOrderItemPtr item)
{
    using R = KorvaneOrderItem;
    co_await TableHelper::DeleteOrderItemOnClient(item, false);

    // The item before this one usually belongs to another order, which stays on the device.
    OrderItemList items =
        co_await Table::Select<R>(Where(&R::FollowingOrderItemId, item->Id).And(&R::OrderId, item->OrderId));
    items.insert(items.begin(), item);
    std::ranges::copy(co_await SubItemsOf(item->Id), std::back_inserter(items));
    for (const KorvaneOrderItemPtr& part : items)
        co_await part->SaveValues({{&R::OrderItemState, int(OrderStateId::Planned)}});
}

Task<EmployeeIds> WithdrawWithChild(KorvaneOrderItemPtr item, bool planNew)
{
    const KorvaneOrderItemPtr child = co_await FindItem(item->ChildOrderItemId);
    EmployeeIds employees = EmployeesOf(co_await SubItemsOf(item->Id));
    employees.insert(item->EmployeeId);
    employees.merge(EmployeesOf(co_await RequestStorno(item, planNew)));
    if (child)
        employees.merge(EmployeesOf(co_await RequestStorno(child, planNew)));
    co_return employees;
}

} // namespace

Task<OrderItemList> RequestStorno(KorvaneOrderItemPtr item, bool planNew)
{
    const KorvaneOrdersPtr order = co_await FindOrder(item->OrderId);
    if (!order || !co_await FindItem(item->Id))
        co_return {};

    const QString fileName = item->IsSplittedOrder ? item->KorId + ".x5w" : order->KorFileName;
    OrderItemList items{item};
    if (!item->IsSplittedOrder)
        items = co_await WithdrawOrder(order, planNew);
    else if (planNew)
        co_await TakeBackPart(item);
    else
        co_await CancelPart(order, item);

    co_await WriteHistory({.orderId = item->OrderId,
                           .employeeId = item->EmployeeId,
                           .state = planNew ? StornoAndPlanNew : StornoRequested,
                           .fileName = fileName});
    co_await FileService::RevokeForm(item->EmployeeId, fileName);
    co_return items;
}

Task<EmployeeIds> CancelOrder(KorvaneOrderItemPtr item)
{
    return WithdrawWithChild(item, false);
}

Task<EmployeeIds> GetBackOrder(KorvaneOrderItemPtr item)
{
    const EmployeeIds employees = co_await WithdrawWithChild(item, true);
    co_await MailHelper::ComposeEmail(item, MailHelper::OrderEmailTypeEnum::Storno);
    co_return employees;
}

} // namespace korvane::planning
