/*
 * Keeps an item that several employees work on in step with its synchronous sub items.
 * SplitIsAllowed only answers a question and AddShare does not ask it, so the caller has to. The
 * other functions write through the caller's Transaction, so their changes are undone together
 * when a later step throws.
 */
#include "planning/operations/SharedItems.h"

#include "core/Rounding.h"
#include "store/tables/orders/KorvaneOrderItem.h"
#include "store/tables/staff/KorvaneEmployee.h"

namespace korvane::planning {
namespace {

Task<OrderItemList> SynchronousSharesOf(int itemId)
{
    OrderItemList shares = co_await SubItemsOf(itemId);
    std::erase_if(shares, [](const KorvaneOrderItemPtr& item) { return !item->IsSubItem || !item->SubItem_IsSychron; });
    co_return shares;
}

} // namespace

Task<bool> SplitIsAllowed(KorvaneOrderItemPtr item, KorvaneEmployeePtr employee)
{
    // Sub items of either kind count here, not just the synchronous ones.
    co_return !EmployeesOf(co_await SubItemsOf(item->Id)).contains(employee->Id);
}

Task<> BalanceOrderItems(Transaction* change, KorvaneOrderItemPtr mainItem)
{
    const OrderItemList shares = co_await SynchronousSharesOf(mainItem->Id);
    double total = mainItem->SubItem_TimeNeeded;
    for (const KorvaneOrderItemPtr& share : shares)
        total += share->SubItem_TimeNeeded;
    // The main item is one of the sharers, hence the + 1. With 100 minutes on it and shares of 50
    // and 60, each gets 210 / 3 = 70.
    mainItem->SubItem_TimeNeeded = RoundToEven(total / static_cast<double>(shares.size() + 1));
    co_await change->Save(mainItem);

    for (const KorvaneOrderItemPtr& share : shares) {
        share->SubItem_TimeNeeded = mainItem->SubItem_TimeNeeded;
        share->EndDateTime = mainItem->EndDateTime;
        share->TimePartsInfo = mainItem->TimePartsInfo;
        co_await change->Save(share);
    }
}

Task<> MoveSharesAlong(Transaction* change, KorvaneOrderItemPtr mainItem)
{
    for (const KorvaneOrderItemPtr& share : co_await SynchronousSharesOf(mainItem->Id)) {
        // A share on the main item's own row keeps its times.
        if (share->EmployeeId == mainItem->EmployeeId)
            continue;
        share->StartDateTime = mainItem->StartDateTime;
        share->EndDateTime = mainItem->EndDateTime;
        share->TimePartsInfo = mainItem->TimePartsInfo;
        co_await change->Save(share);
    }
}

Task<> AddShare(Transaction* change, KorvaneOrderItemPtr mainItem, int employeeId)
{
    const auto share = std::make_shared<KorvaneOrderItem>();
    Table::CopyProperties(*mainItem, *share);
    // Set after the copy, so that it cannot overwrite them; SynchronousSharesOf finds a share by
    // these two flags.
    share->IsSubItem = true;
    share->SubItem_IsSychron = true;
    share->SubItemParentOrderItemId = mainItem->Id;
    share->EmployeeId = employeeId;
    return change->Insert(share);
}

} // namespace korvane::planning
