#include "planning/operations/Unplanning.h"

#include "planning/operations/ChangedByOther.h"
#include "planning/operations/ChildOrders.h"
#include "planning/operations/PlanningHelper.h"
#include "planning/operations/SharedItems.h"
#include "store/tables/orders/KorvaneOrderItem.h"
#include "store/tables/orders/KorvaneOrders.h"

namespace korvane::planning {
namespace {

/// The removal of one item and of what depends on it.
class Removal
{
public:
    Removal(Transaction* change, KorvaneOrderItemPtr item, KorvaneOrdersPtr order, PlanningOptions options)
        : m_change(change), m_item(std::move(item)), m_order(std::move(order)), m_options(options)
    {}

    Task<> Run()
    {
        co_await RestoreRideHome(m_change, m_item->PreviousOrderItemId, m_item->EmployeeId);
        if (!m_order)
            co_await Delete(m_item);
        else if (m_item->IsSplittedOrder)
            co_await CancelPart();
        else
            co_await CancelAssignment();
        m_change->AddHistory(HistoryEntry::Unplanned(m_item->OrderId, m_item->EmployeeId));

        if (const KorvaneOrderItemPtr mainItem = co_await FindItem(m_item->SubItemParentOrderItemId)) {
            co_await BalanceOrderItems(m_change, mainItem);
            if (m_item->IsSubItem)
                co_await CreateChildOrders(m_change, mainItem, m_options);
        }
    }

private:
    Task<> Delete(KorvaneOrderItemPtr item) { return m_change->RemoveEverywhere(item); }

    /// For an item of an ordinary order.
    Task<> CancelAssignment()
    {
        OrderItemList doomed{m_item};
        KorvaneOrderItemPtr heir;
        for (const KorvaneOrderItemPtr& other : co_await ItemsOfOrder(m_order->Id)) {
            // The team's copies of a child item are no sub items, and yet go with it.
            const bool dependsOnItem = other->IsSubItem || other->SubItemParentOrderItemId == m_item->Id;
            if (other->Id == m_item->Id)
                continue;
            if (dependsOnItem && !m_item->IsSubItem)
                doomed.push_back(other);
            else if (!other->IsSubItem && (!heir || other->Id == m_item->SubItemParentOrderItemId))
                heir = other;
        }

        // An order that keeps an item stays planned, or it could be planned a second time.
        if (!heir) {
            m_order->OrderState = co_await StateIdOf("NEW");
            m_order->StartDateTime = NoStartDate;
            co_await m_change->Save(m_order);
        }
        for (const KorvaneOrderItemPtr& item : doomed)
            co_await Delete(item);
        co_await ClearChildOrder();
        if (heir)
            co_await HandMinutesTo(heir);
    }

    /// For an item of a split order.
    Task<> CancelPart()
    {
        if (m_item->IsSubItem) {
            co_await Delete(m_item);
            const KorvaneOrderItemPtr mainItem = co_await FindItem(m_item->SubItemParentOrderItemId);
            if (mainItem && !m_item->PlannedAsEmergency)
                co_await HandMinutesTo(mainItem);
            co_return;
        }

        OrderItemList team = co_await SubItemsOf(m_item->Id);
        std::erase_if(team, [](const KorvaneOrderItemPtr& item) { return !item->IsSubItem; });
        team.insert(team.begin(), m_item);
        m_order->TimeDistributed -= m_item->SubItem_TimeNeeded * static_cast<int>(team.size());
        co_await m_change->Save(m_order);
        for (const KorvaneOrderItemPtr& item : team)
            co_await Delete(item);
    }

    Task<> ClearChildOrder()
    {
        const auto children = co_await ChildOrdersOf(m_order);
        if (children.empty())
            co_return;
        for (const KorvaneOrderItemPtr& item : co_await ItemsOfOrder(children.front()->Id))
            co_await Delete(item);
        co_await ReturnChildToNew(m_change, children.front());
    }

    /// The minutes are stored even where the longer item finds no room: the work still has to be done.
    Task<> HandMinutesTo(KorvaneOrderItemPtr heir)
    {
        heir->SubItem_TimeNeeded += m_item->SubItem_TimeNeeded;
        if (heir->PlannedAsEmergency && !m_item->IsSplittedOrder) {
            heir->EndDateTime = heir->StartDateTime.AddMinutes(heir->SubItem_TimeNeeded);
        } else {
            // The engine gives the end; the minutes stay whole, not rounded to quarters, so that the team's add up.
            const int minutes = heir->SubItem_TimeNeeded;
            const KorvaneEmployeePtr employee = co_await FindEmployee(heir->EmployeeId);
            const Placement placement =
                co_await CalculateOrderItem(m_change, heir, employee, heir->StartDateTime, false, m_options);
            if (PlacedOrTold(m_change, *heir, placement)) {
                if (heir->SubItem_TimeNeeded == minutes)
                    co_return;
                heir->SubItem_TimeNeeded = minutes;
            }
        }
        co_await m_change->Save(heir);
    }

    Transaction* m_change;
    KorvaneOrderItemPtr m_item;
    KorvaneOrdersPtr m_order;
    PlanningOptions m_options;
};

Task<EmployeeIds> Unplan(KorvaneOrderItemPtr item, PromptsPtr prompts, PlanningOptions options)
{
    const auto steps = [=](Transaction* change) { return UnplanOrderItem(change, item, options); };
    co_return (co_await RunCommand(steps, prompts, {item->EmployeeId})).employeeIds;
}

} // namespace

Task<Deletion> DeleteCurrentOrderItem(KorvaneOrderItemPtr item, PromptsPtr prompts, PlanningOptions options)
{
    // The stored state counts: the order may have gone to the device since the board was loaded.
    const KorvaneOrderItemPtr stored = co_await FindItem(item->Id);
    if (!stored)
        co_return {Deletion::Deleted, {item->EmployeeId}};
    const KorvaneOrdersPtr order = co_await FindOrder(item->OrderId);
    if (order && StateOf(*stored, *order) != OrderStateId::Planned)
        co_return {Deletion::NotInPlannedState};
    if (co_await ChangedByOther(item, prompts))
        co_return {Deletion::ChangedByOther};
    co_return {Deletion::Deleted, co_await Unplan(item, prompts, options)};
}

Task<EmployeeIds> UnplanOrderItem(KorvaneOrderItemPtr item, PlanningOptions options)
{
    return Unplan(item, nullptr, options);
}

Task<> UnplanOrderItem(Transaction* change, KorvaneOrderItemPtr item, PlanningOptions options)
{
    // Deleting one item changes the minutes and links of others, so a copy read before that is out of date.
    if (const KorvaneOrderItemPtr stored = co_await FindItem(item->Id)) {
        Removal removal(change, stored, co_await FindOrder(stored->OrderId), options);
        co_await removal.Run();
    }
}

} // namespace korvane::planning
