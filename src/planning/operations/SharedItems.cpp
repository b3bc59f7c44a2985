#include "planning/operations/SharedItems.h"

#include "core/Rounding.h"
#include "planning/operations/PlanningHelper.h"
#include "store/tables/orders/KorvaneOrderItem.h"
#include "store/tables/orders/KorvaneOrders.h"
#include "store/tables/staff/KorvaneEmployee.h"

namespace korvane::planning {
namespace {

KorvaneOrderItemPtr CopyForTeamMember(const KorvaneOrderItem& mainItem, int employeeId)
{
    const auto copy = std::make_shared<KorvaneOrderItem>();
    copy->OrderId = mainItem.OrderId;
    copy->StartDateTime = mainItem.StartDateTime;
    copy->EndDateTime = mainItem.EndDateTime;
    copy->SubItem_TimeNeeded = mainItem.SubItem_TimeNeeded;
    copy->OrderItemState = mainItem.OrderItemState;
    copy->TimePartsInfo = mainItem.TimePartsInfo;
    copy->SubItemParentOrderItemId = mainItem.Id;
    copy->EmployeeId = employeeId;
    copy->IsSplittedOrder = true;
    copy->PlannedWithoutAutomation = true;
    return copy;
}

} // namespace

Task<bool> SplitIsAllowed(KorvaneOrderItemPtr item, KorvaneEmployeePtr employee)
{
    co_return !EmployeesOf(co_await SubItemsOf(item->Id)).contains(employee->Id);
}

Task<EmployeeIds> BalanceOrderItems(KorvaneOrderItemPtr mainItem)
{
    OrderItemList shares = co_await SubItemsOf(mainItem->Id);
    std::erase_if(shares, [](const KorvaneOrderItemPtr& item) { return !item->IsSubItem || !item->SubItem_IsSychron; });

    double total = mainItem->SubItem_TimeNeeded;
    for (const KorvaneOrderItemPtr& share : shares)
        total += share->SubItem_TimeNeeded;
    mainItem->SubItem_TimeNeeded = RoundToEven(total / static_cast<double>(shares.size() + 1));
    co_await mainItem->Save();

    for (const KorvaneOrderItemPtr& share : shares) {
        share->SubItem_TimeNeeded = mainItem->SubItem_TimeNeeded;
        share->EndDateTime = mainItem->EndDateTime;
        share->TimePartsInfo = mainItem->TimePartsInfo;
        co_await share->Save();
    }
    co_return EmployeesOf(shares);
}

Task<bool> CreateChildOrders(KorvaneOrderItemPtr item, PlanningOptions options)
{
    const KorvaneOrdersPtr parent = co_await FindOrder(item->OrderId);
    if (!parent)
        co_return false;
    const auto children = co_await ChildOrdersOf(parent);
    if (children.size() != 1)
        co_return false;

    const KorvaneOrdersPtr child = children.front();
    for (const KorvaneOrderItemPtr& old : co_await ItemsOfOrder(child->Id))
        co_await old->Remove();

    const OrderItemList team = co_await SubItemsOf(item->Id);
    child->MultiEmployeesCount = static_cast<int>(team.size()) + 1;
    KorvaneOrderItemPtr childItem;
    if (const KorvaneEmployeePtr employee = co_await FindEmployee(item->EmployeeId))
        childItem = co_await CalculateOrderItem(child, employee, item->EndDateTime, false, options);
    if (!childItem) {
        co_await ReturnChildToNew(child);
        co_return false;
    }

    for (const KorvaneOrderItemPtr& member : team) {
        if (member->EmployeeId != item->EmployeeId)
            co_await CopyForTeamMember(*childItem, member->EmployeeId)->Insert();
    }
    co_return true;
}

} // namespace korvane::planning
