#include "planning/operations/board/MarkedItems.h"

#include "core/Lang.h"
#include "planning/operations/ChangedByOther.h"
#include "planning/operations/DistributeOrder.h"
#include "planning/operations/Unplanning.h"
#include "store/tables/orders/KorvaneOrderItem.h"
#include "store/tables/orders/KorvaneOrders.h"

namespace korvane::planning {
namespace {

/// The items as they are stored, each with its order, without those that have gone or that somebody else has changed
/// since the board read them. All are read at once before the first is written, because a deletion changes its
/// neighbours.
Task<OrderItemList> UnchangedOf(OrderItemList items, PromptsPtr prompts)
{
    std::vector<int> itemIds;
    for (const KorvaneOrderItemPtr& item : items)
        itemIds.push_back(item->Id);
    const auto storedItems = co_await Table::GetByIds<KorvaneOrderItem>(itemIds);
    std::vector<int> orderIds;
    for (const KorvaneOrderItemPtr& stored : storedItems)
        orderIds.push_back(stored->OrderId);
    const auto orders = co_await Table::GetByIds<KorvaneOrders>(orderIds);

    OrderItemList unchanged;
    bool anyGone = false;
    bool anyChanged = false;
    for (const KorvaneOrderItemPtr& item : items) {
        const KorvaneOrderItemPtr stored = storedItems.value(item->Id);
        anyGone |= !stored;
        if (!stored)
            continue;
        stored->Order = orders.value(stored->OrderId);
        if (IsChangedByOther(*item, *stored))
            anyChanged = true;
        else
            unchanged.push_back(stored);
    }
    if (anyGone)
        co_await TellItemWasDeleted(prompts);
    if (anyChanged)
        co_await TellChangedByOther(prompts);
    co_return unchanged;
}

} // namespace

Task<PlanResult> ReleaseMarkedItems(OrderItemList items, PromptsPtr prompts)
{
    if (items.empty() || !co_await prompts->Ask(Lang::GetString("send_marked_orders")))
        co_return {};

    // The release moves only orders that are still planned, but one planned again since, elsewhere or by somebody
    // else, is not what the user marked.
    const OrderItemList unchanged = co_await UnchangedOf(items, prompts);
    co_await Send2Employee(unchanged);
    // The bulk release moves orders, and a split order stays as it is while its parts are released.
    for (const KorvaneOrderItemPtr& item : unchanged) {
        if (!item->IsSplittedOrder || item->IsSubItem)
            continue;
        if (const KorvaneOrderItemPtr part = co_await FindItem(item->Id))
            co_await Send2Employee(part);
    }
    co_return {true, EmployeesOf(items)};
}

Task<PlanResult> DeleteMarkedItems(OrderItemList items, PromptsPtr prompts, PlanningOptions options)
{
    if (items.empty() || !co_await prompts->Ask(Lang::GetString("ask_for_delete_marked_orders")))
        co_return {};

    EmployeeIds rows = EmployeesOf(items);
    bool anyReleased = false;
    for (const KorvaneOrderItemPtr& checked : co_await UnchangedOf(items, prompts)) {
        if (const KorvaneOrderItemPtr item = co_await FindItem(checked->Id)) {
            Deletion deletion = co_await DeleteCurrentOrderItem(item, prompts, options);
            anyReleased |= deletion.outcome == Deletion::NotInPlannedState;
            rows.merge(deletion.employeeIds);
        }
    }
    if (anyReleased)
        co_await prompts->Tell("Bereits versendete Einsätze wurden nicht gelöscht.");
    co_return {true, rows};
}

} // namespace korvane::planning
