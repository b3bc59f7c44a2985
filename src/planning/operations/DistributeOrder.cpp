/*
 * Releases planned orders to their employees and saves changed items together with whatever
 * depends on them. A split item carries its own state, while for other items the state lies in the
 * order, so both tasks first ask which kind they have. The overloads taking a Transaction join the
 * caller's, and the ones for a single item without it open their own through Atomically. Releasing
 * a whole list uses neither and writes in batches.
 */
#include "planning/operations/DistributeOrder.h"

#include "core/Error.h"
#include "planning/operations/MailHelper.h"
#include "planning/operations/PlanningHelper.h"
#include "store/tables/orders/KorvaneOrderItem.h"
#include "store/tables/orders/KorvaneOrders.h"

namespace korvane::planning {
namespace {

constexpr size_t OrdersPerRelease = 50;
constexpr int Released = OrderStateId::Pending;

Task<> SaveSplitItem(Transaction* change, KorvaneOrderItemPtr item)
{
    // Read before saving, because the old time is needed for the difference: with 300 minutes
    // distributed, an item going from 60 to 90 gives 330.
    const KorvaneOrderItemPtr stored = co_await FindItem(item->Id);
    if (!stored)
        throw Error("Der Einsatz wurde inzwischen gelöscht.");
    co_await change->Save(item);
    if (const KorvaneOrdersPtr order = co_await FindOrder(item->OrderId)) {
        const int distributed = order->TimeDistributed + item->SubItem_TimeNeeded - stored->SubItem_TimeNeeded;
        co_await change->SaveValues(order, {{&KorvaneOrders::TimeDistributed, distributed}});
    }
}

Task<> SaveSynchronousItem(Transaction* change, KorvaneOrderItemPtr item)
{
    OrderItemList mainItems = co_await ItemsOfOrder(item->OrderId);
    std::erase_if(mainItems, [](const KorvaneOrderItemPtr& other) { return other->IsSubItem; });
    if (mainItems.empty())
        co_return;
    // The item's own times are overwritten with those of the last main item; without a main item
    // nothing is saved.
    item->StartDateTime = mainItems.back()->StartDateTime;
    item->EndDateTime = mainItems.back()->EndDateTime;
    item->SubItem_TimeNeeded = mainItems.back()->SubItem_TimeNeeded;
    co_await change->Save(item);
}

Task<> SaveMainItem(Transaction* change, KorvaneOrderItemPtr item, PlanningOptions options)
{
    co_await change->Save(item);
    // A linked child item is calculated anew from this item's end, and the method ends there.
    if (const KorvaneOrderItemPtr child = co_await FindItem(item->ChildOrderItemId)) {
        const KorvaneEmployeePtr employee = co_await FindEmployee(child->EmployeeId);
        PlacedOrTold(change, *child,
                     co_await CalculateOrderItem(change, child, employee, item->EndDateTime, true, options));
        co_return;
    }
    for (const KorvaneOrderItemPtr& other : co_await ItemsOfOrder(item->OrderId)) {
        // Only the needed time is passed on to synchronous sub items; their start and end are not
        // touched here.
        if (other->IsSubItem && other->SubItem_IsSychron) {
            other->SubItem_TimeNeeded = item->SubItem_TimeNeeded;
            co_await change->Save(other);
        }
    }
}

} // namespace

Task<> Send2Employee(OrderItemList items)
{
    std::vector<int> orderIds;
    for (const KorvaneOrderItemPtr& item : items) {
        if (!item->IsSubItem)
            orderIds.push_back(item->OrderId);
    }

    using R = KorvaneOrders;
    // 120 orders go out as 50, 50 and 20. The condition on the state leaves alone an order that is
    // no longer planned. Unlike the single release, no mail is composed.
    for (size_t first = 0; first < orderIds.size(); first += OrdersPerRelease) {
        const auto batch = std::span(orderIds).subspan(first, std::min(OrdersPerRelease, orderIds.size() - first));
        co_await Table::BulkSave<R>(&R::OrderState, Released,
                                    WhereIn(&R::Id, batch).And(&R::OrderState, int(OrderStateId::Planned)));
    }
}

// False means that the item or its order was not in the planned state; nothing is written then and
// no mail is registered.
Task<bool> Send2Employee(Transaction* change, KorvaneOrderItemPtr item)
{
    if (item->IsSplittedOrder) {
        if (item->OrderItemState != OrderStateId::Planned)
            co_return false;
        co_await change->SaveValues(item, {{&KorvaneOrderItem::OrderItemState, Released}});
    } else {
        const KorvaneOrdersPtr order = co_await FindOrder(item->OrderId);
        if (!order || order->OrderState != OrderStateId::Planned)
            co_return false;
        co_await change->SaveValues(order, {{&KorvaneOrders::OrderState, Released}});
    }

    change->Afterwards([=] { return MailHelper::ComposeEmail(item, MailHelper::OrderEmailTypeEnum::Send); });
    co_return true;
}

Task<> SaveOrderItem(Transaction* change, KorvaneOrderItemPtr item, PlanningOptions options)
{
    // Asked first, so an item that is both split and synchronous is saved as a split one.
    if (item->IsSplittedOrder)
        return SaveSplitItem(change, item);
    return item->SubItem_IsSychron ? SaveSynchronousItem(change, item) : SaveMainItem(change, item, options);
}

Task<bool> Send2Employee(KorvaneOrderItemPtr item)
{
    return Atomically([=](Transaction* change) { return Send2Employee(change, item); });
}

Task<> SaveOrderItem(KorvaneOrderItemPtr item, PlanningOptions options)
{
    return Atomically([=](Transaction* change) { return SaveOrderItem(change, item, options); });
}

} // namespace korvane::planning
