#include "planning/operations/board/MarkedItems.h"

#include "core/Lang.h"
#include "planning/operations/ChangedByOther.h"
#include "planning/operations/DistributeOrder.h"
#include "planning/operations/Unplanning.h"
#include "store/tables/orders/KorvaneOrderItem.h"

namespace korvane::planning {
namespace {

/// The items as they are stored, without those that have gone or that somebody else has changed. All are checked before
/// the first is deleted, because that changes its neighbours.
Task<OrderItemList> UnchangedOf(OrderItemList items, PromptsPtr prompts)
{
    OrderItemList unchanged;
    bool anyChanged = false;
    for (const KorvaneOrderItemPtr& item : items) {
        const KorvaneOrderItemPtr stored = co_await ReadStored(item->Id);
        if (stored && IsChangedByOther(*item, *stored))
            anyChanged = true;
        else if (stored)
            unchanged.push_back(stored);
    }
    if (anyChanged)
        co_await TellChangedByOther(prompts);
    co_return unchanged;
}

} // namespace

Task<PlanResult> ReleaseMarkedItems(OrderItemList items, PromptsPtr prompts)
{
    if (items.empty() || !co_await prompts->Ask(Lang::GetString("send_marked_orders")))
        co_return {};

    co_await Send2Employee(items);
    // The bulk release moves orders, and a split order stays as it is while its parts are released.
    for (const KorvaneOrderItemPtr& item : items) {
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
