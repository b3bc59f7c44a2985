/*
 * Takes released work back, either for good or to be planned again. An unsplit order is withdrawn
 * as a whole, a split one by the single item. Both ways meet in Withdraw, which changes the rows,
 * adds the history entry and registers the revocation of the form. The public functions wrap this
 * in Atomically, while WithdrawWithChild runs inside a transaction that the caller already has.
 */
#include "planning/operations/Cancellation.h"

#include "planning/operations/MailHelper.h"
#include "store/files/FileService.h"
#include "store/tables/orders/KorvaneOrderItem.h"
#include "store/tables/orders/KorvaneOrders.h"

namespace korvane::planning {
namespace {

constexpr char StornoRequested[] = "STORNOREQUESTED";
constexpr char StornoAndPlanNew[] = "STORNOANDPLANNEW";

Task<OrderItemList> WithdrawOrder(Transaction* change, KorvaneOrdersPtr order, bool planNew)
{
    order->OrderState = planNew ? OrderStateId::Planned : co_await StateIdOf(StornoRequested);
    order->StartDateTime = NoStartDate;
    order->KorFileName = "";
    co_await change->Save(order);

    // Read before the removal, because the caller still needs the items to tell whose plans are
    // concerned.
    const OrderItemList items = co_await ItemsOfOrder(order->Id);
    if (!planNew) {
        for (const KorvaneOrderItemPtr& item : items)
            co_await change->RemoveEverywhere(item);
    }
    co_return items;
}

Task<> CancelPart(Transaction* change, KorvaneOrdersPtr order, KorvaneOrderItemPtr item)
{
    // The order gets back the time of this part, so that it no longer counts as distributed.
    order->TimeDistributed -= item->SubItem_TimeNeeded;
    co_await change->Save(order);
    co_await change->RemoveEverywhere(item);
    for (const KorvaneOrderItemPtr& subItem : co_await SubItemsOf(item->Id))
        co_await change->Remove(subItem);
}

Task<> TakeBackPart(Transaction* change, KorvaneOrderItemPtr item)
{
    using R = KorvaneOrderItem;
    // Only the item itself is taken off the device; its predecessor in the same order and its
    // sub-items just change state.
    co_await change->RemoveFromDevice(item);

    // The item before this one usually belongs to another order, which stays on the device.
    OrderItemList items =
        co_await Table::Select<R>(Where(&R::FollowingOrderItemId, item->Id).And(&R::OrderId, item->OrderId));
    items.insert(items.begin(), item);
    std::ranges::copy(co_await SubItemsOf(item->Id), std::back_inserter(items));
    for (const KorvaneOrderItemPtr& part : items)
        co_await change->SaveValues(part, {{&R::OrderItemState, int(OrderStateId::Planned)}});
}

// The parameters are taken by value: the coroutine keeps its own copies and does not depend on the
// lambda that started it.
Task<> Revoke(int employeeId, QString fileName)
{
    co_await FileService::RevokeForm(employeeId, fileName);
}

Task<OrderItemList> Withdraw(Transaction* change, KorvaneOrderItemPtr item, bool planNew)
{
    const KorvaneOrdersPtr order = co_await FindOrder(item->OrderId);
    // When the order or the item is gone, nothing is changed and neither history nor revocation
    // follows.
    if (!order || !co_await FindItem(item->Id))
        co_return {};

    // Must be read first, since WithdrawOrder empties the order's file name.
    const QString fileName = item->IsSplittedOrder ? item->KorId + ".x5w" : order->KorFileName;
    OrderItemList items{item};
    if (!item->IsSplittedOrder)
        items = co_await WithdrawOrder(change, order, planNew);
    else if (planNew)
        co_await TakeBackPart(change, item);
    else
        co_await CancelPart(change, order, item);

    change->AddHistory({.orderId = item->OrderId,
                        .employeeId = item->EmployeeId,
                        .state = planNew ? StornoAndPlanNew : StornoRequested,
                        .fileName = fileName});
    change->Afterwards([=] { return Revoke(item->EmployeeId, fileName); });
    co_return items;
}

} // namespace

Task<EmployeeIds> WithdrawWithChild(Transaction* change, KorvaneOrderItemPtr item, bool planNew)
{
    const KorvaneOrderItemPtr child = co_await FindItem(item->ChildOrderItemId);
    // Collected before the withdrawal, which may delete the sub-items; for a split order Withdraw
    // answers the item alone.
    EmployeeIds employees = EmployeesOf(co_await SubItemsOf(item->Id));
    employees.insert(item->EmployeeId);
    employees.merge(EmployeesOf(co_await Withdraw(change, item, planNew)));
    if (child)
        employees.merge(EmployeesOf(co_await Withdraw(change, child, planNew)));
    // One mail, for the item and not for its child, and none for a final cancellation.
    if (planNew)
        change->Afterwards([=] { return MailHelper::ComposeEmail(item, MailHelper::OrderEmailTypeEnum::Storno); });
    co_return employees;
}

Task<OrderItemList> RequestStorno(KorvaneOrderItemPtr item, bool planNew)
{
    // Leaves the child item alone and queues no mail, unlike the two functions below.
    return Atomically([=](Transaction* change) { return Withdraw(change, item, planNew); });
}

Task<EmployeeIds> CancelOrder(KorvaneOrderItemPtr item)
{
    return Atomically([=](Transaction* change) { return WithdrawWithChild(change, item, false); });
}

Task<EmployeeIds> GetBackOrder(KorvaneOrderItemPtr item)
{
    return Atomically([=](Transaction* change) { return WithdrawWithChild(change, item, true); });
}

} // namespace korvane::planning
