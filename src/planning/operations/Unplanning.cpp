#include "planning/operations/Unplanning.h"

#include "planning/operations/ChangedByOther.h"
#include "planning/operations/OrderHistory.h"
#include "planning/operations/PlanningHelper.h"
#include "planning/operations/SharedItems.h"
#include "store/TableHelper.h"
#include "store/tables/orders/KorvaneOrderItem.h"
#include "store/tables/orders/KorvaneOrders.h"

namespace korvane::planning {
namespace {

/// The removal of one item, and the employees whose rows it has touched so far.
class Removal
{
public:
    Removal(KorvaneOrderItemPtr item, KorvaneOrdersPtr order, PlanningOptions options)
        : m_item(std::move(item)), m_order(std::move(order)), m_options(options)
    {}

    Task<EmployeeIds> Run()
    {
        co_await SetSupressHomeRide(m_item->PreviousOrderItemId, false);
        if (!m_order)
            co_await Delete(m_item);
        else if (m_item->IsSplittedOrder)
            co_await CancelPart();
        else
            co_await CancelAssignment();
        co_await WriteHistory(HistoryEntry::Unplanned(m_item->OrderId, m_item->EmployeeId));

        if (const KorvaneOrderItemPtr mainItem = co_await FindItem(m_item->SubItemParentOrderItemId)) {
            m_employees.insert(mainItem->EmployeeId);
            m_employees.merge(co_await BalanceOrderItems(mainItem));
            if (m_item->IsSubItem)
                co_await CreateChildOrders(mainItem, m_options);
        }
        co_return m_employees;
    }

private:
    Task<> Delete(KorvaneOrderItemPtr item)
    {
        m_employees.insert(item->EmployeeId);
        return TableHelper::DeleteOrderItemOnClient(item, true);
    }

    /// For an item of an ordinary order.
    Task<> CancelAssignment()
    {
        if (!m_item->IsSubItem) {
            m_order->OrderState = co_await StateIdOf("NEW");
            m_order->StartDateTime = NoStartDate;
            co_await m_order->Save();
        }
        co_await Delete(m_item);
        co_await ClearChildOrder();

        KorvaneOrderItemPtr heir;
        for (const KorvaneOrderItemPtr& other : co_await ItemsOfOrder(m_order->Id)) {
            if (other->IsSubItem && !m_item->IsSubItem)
                co_await Delete(other);
            else if (!other->IsSubItem && (!heir || other->Id == m_item->SubItemParentOrderItemId))
                heir = other;
        }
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
        for (const KorvaneOrderItemPtr& item : team) {
            m_order->TimeDistributed -= m_item->SubItem_TimeNeeded;
            co_await m_order->Save();
            co_await Delete(item);
        }
    }

    Task<> ClearChildOrder()
    {
        const auto children = co_await ChildOrdersOf(m_order);
        if (children.empty())
            co_return;
        for (const KorvaneOrderItemPtr& item : co_await ItemsOfOrder(children.front()->Id))
            co_await Delete(item);
        co_await ReturnChildToNew(children.front());
    }

    /// The minutes are stored even where the longer item finds no room: the work still has to be done.
    Task<> HandMinutesTo(KorvaneOrderItemPtr heir)
    {
        m_employees.insert(heir->EmployeeId);
        heir->SubItem_TimeNeeded += m_item->SubItem_TimeNeeded;
        if (heir->PlannedAsEmergency && !m_item->IsSplittedOrder) {
            heir->EndDateTime = heir->StartDateTime.AddMinutes(heir->SubItem_TimeNeeded);
        } else {
            const KorvaneEmployeePtr employee = co_await FindEmployee(heir->EmployeeId);
            if (co_await CalculateOrderItem(heir, employee, heir->StartDateTime, false, m_options))
                co_return;
        }
        co_await heir->Save();
    }

    KorvaneOrderItemPtr m_item;
    KorvaneOrdersPtr m_order;
    PlanningOptions m_options;
    EmployeeIds m_employees;
};

} // namespace

Task<Deletion> DeleteCurrentOrderItem(KorvaneOrderItemPtr item, PromptsPtr prompts, PlanningOptions options)
{
    // The stored state counts: the order may have gone to the device since the board was loaded.
    const KorvaneOrdersPtr order = co_await FindOrder(item->OrderId);
    if (order && order->OrderState != OrderStateId::Planned && co_await FindItem(item->Id))
        co_return {Deletion::NotInPlannedState};
    if (co_await ChangedByOther(item, prompts))
        co_return {Deletion::ChangedByOther};
    co_return {Deletion::Deleted, co_await UnplanOrderItem(item, options)};
}

Task<EmployeeIds> UnplanOrderItem(KorvaneOrderItemPtr item, PlanningOptions options)
{
    // Deleting one item changes the minutes and links of others, so a copy read before that is out of date.
    const KorvaneOrderItemPtr stored = co_await FindItem(item->Id);
    if (!stored)
        co_return {item->EmployeeId};
    Removal removal(stored, co_await FindOrder(stored->OrderId), options);
    co_return co_await removal.Run();
}

} // namespace korvane::planning
