/*
 * Opens the menu of a bar and carries out what is chosen there. Before the menu appears, the bar's
 * item is compared with the stored one, so that nothing is offered for an item that has gone or
 * that somebody else has changed. The choice then goes to RunItemAction, except for sharing, whose
 * submenu calls ShareWith directly. After a write, the board loads the affected rows again, or is
 * built anew where rows are not enough. Marking and the simulation's removal flag only change what
 * the board holds in memory and need just a repaint.
 */
#include "controls/editor/RecordRegistry.h"
#include "core/Error.h"
#include "core/Log.h"
#include "features/board/BoardView.h"
#include "features/board/GantGrid.h"
#include "features/board/ItemMenu.h"
#include "features/board/PageOrders.h"
#include "features/board/SimulationViews.h"
#include "features/chat/ChatViewModel.h"
#include "features/routing/OrderPosition.h"
#include "planning/operations/ChangedByOther.h"
#include "planning/operations/board/ItemCommands.h"
#include "planning/operations/board/ItemSharing.h"
#include "planning/operations/board/MarkedItems.h"
#include "store/Generell.h"
#include "store/Globals.h"
#include "store/WriteError.h"
#include "store/tables/orders/KorvaneOrderItem.h"
#include "store/tables/orders/KorvaneOrders.h"
#include "store/tables/staff/KorvaneEmployee.h"
#include "store/tables/system/KorvaneSettings.h"
#include "ui/Navigator.h"

namespace korvane::board {

// Collects the rows to load again when an item differs from what its bar shows.
Task<std::set<int>> GantGrid::RowsShowing(KorvaneOrderItemPtr shown, KorvaneOrderItemPtr stored)
{
    std::set<int> rows = planning::EmployeesOf(co_await planning::ItemsOfOrder(shown->OrderId));
    // The shown employee may have no item of this order left in the store, and the row would then
    // keep a stale bar. If an item moved from employee 7 to 9, both rows are in the set.
    rows.insert({shown->EmployeeId, stored->EmployeeId});
    co_return rows;
}

Handler GantGrid::ShowItemMenu(int employeeId, int itemId, int orderId, QPoint globalPosition)
{
    const RowData* row = m_view->RowOf(employeeId);
    if (!row)
        co_return;
    const Bar* found = nullptr;
    // A bar of a simulation may have no item, so an itemId of 0 looks for the order among the
    // simulated bars instead. There is no early exit: when several bars match, the last one is
    // taken.
    for (const Bar& bar : row->bars)
        if (itemId != 0 ? bar.ItemId() == itemId : bar.kind == Bar::Kind::Simulation && bar.OrderId() == orderId)
            found = &bar;
    // An absence bar ends here, as it has neither an item nor the simulation kind.
    if (!found || (!found->item && found->kind != Bar::Kind::Simulation))
        co_return;
    // Taken out of the bar before the first co_await, because `found` points into the row's bars
    // and a rebuild during the wait may replace them. After this point only these copies are used.
    const KorvaneOrderItemPtr item = found->item;
    const KorvaneOrdersPtr order = found->order;
    const bool simulation = found->kind == Bar::Kind::Simulation;

    if (item) {
        const KorvaneOrderItemPtr stored = co_await planning::ReadStored(item->Id);
        if (!stored) {
            co_await planning::TellItemWasDeleted(m_prompts);
            co_await CreateGrid();
            co_return;
        }
        // What somebody else has changed is shown rather than offered, and from then on the bars show it as stored.
        if (planning::IsChangedByOther(*item, *stored)) {
            // The reload is started but not awaited, so the order's dialog does not wait for it.
            // The menu stays closed; a new click then works on the reloaded bar.
            ReloadRows(co_await RowsShowing(item, stored));
            if (stored->Order)
                co_await RecordRegistry::OpenInDialog(stored->Order);
            co_return;
        }
    }

    const auto login = Globals::korvaneSettings;
    // The item's own values go first. A simulated bar without an item falls back to the order's
    // state, and missing records count as 0 or false.
    const ItemMenuRules rules{
        .simulation = simulation,
        .hasItem = item != nullptr,
        .orderState = item    ? item->OrderState
                      : order ? order->OrderState
                              : 0,
        .itemState = item ? item->OrderItemState : 0,
        .isSubItem = item && item->IsSubItem,
        .isSplit = item && item->IsSplittedOrder,
        .distributedId = item ? item->DistributedId : 0,
        .isChildOrder = order && !order->ParentOrderNumber.isEmpty(),
        .removedFromPlanning = order && order->RemoveFromPlanningBoard,
        .planningWithoutAutomatic = login && login->PlanningWithoutAutomatic,
        .hasDueDate = order && order->DueDate.Year() >= 2017,
    };
    MenuEntries shareWith;
    if (item && !simulation)
        for (const KorvaneEmployeePtr& employee : m_employees)
            shareWith.push_back({.name = "share" + QString::number(employee->Id),
                                 .text = employee->FirstName + " " + employee->LastName,
                                 .action = [this, item, employee] { ShareWith(item, employee); }});
    // The callback keeps the item and order of the clicked bar, so the choice applies to them even
    // if the rows are loaded again while the menu is open.
    const MenuEntries entries = ItemMenuEntries(
        rules,
        [this, employeeId, itemId, item, order](ItemAction action) {
            RunItemAction(int(action), employeeId, itemId, item, order);
        },
        shareWith);
    if (!entries.empty())
        ui::ShowMenu(this, globalPosition, entries);
}

Handler GantGrid::ShareWith(KorvaneOrderItemPtr item, KorvaneEmployeePtr employee)
{
    planning::PlanResult result;
    // Carries the message out of the handler, since C++ does not allow co_await inside a catch
    // block.
    QString failure;
    try {
        result = co_await planning::ShareItem(item, employee, m_prompts, m_options);
    } catch (const std::exception& error) {
        // The share has been undone; the user learns why.
        Log::LogError(error, "GantGrid", "ShareOrderWithSomeone");
        failure = MessageOf(error);
    }
    if (!failure.isEmpty()) {
        co_await m_prompts->Tell("Teilung konnte nicht erfolgreich durchgeführt werden!\n" + failure);
        co_return;
    }
    // When neither holds, as nothing was shared, the bars stay as they are. Otherwise ShowOutcome
    // rebuilds the board for an item that has gone and reloads just the named rows for a finished
    // share.
    if (result.done || result.gone)
        co_await ShowOutcome(result);
}

// Besides the menu, a plain click on a bar in auto planner mode comes here with
// ShowOrderProperties. The item can be null for a simulated bar; the cases that use it without a
// check belong to entries that are greyed or absent in a simulation.
Handler GantGrid::RunItemAction(int actionNumber, int employeeId, int itemId, KorvaneOrderItemPtr item,
                                KorvaneOrdersPtr order)
{
    const auto markAll = [this](bool marked) {
        for (RowData& row : m_view->Content().rows)
            for (Bar& bar : row.bars)
                if (bar.item)
                    bar.marked = marked;
        m_view->repaintRows();
    };
    switch (ItemAction(actionNumber)) {
    case ItemAction::MarkAllOrders:
        markAll(true);
        co_return;
    case ItemAction::DeMarkAllOrders:
        markAll(false);
        co_return;
    case ItemAction::DeleteAllMarkedOrders: {
        const auto items = SelectedOrderItems();
        if (items.empty())
            co_return;
        planning::PlanResult result;
        try {
            result = co_await planning::DeleteMarkedItems(items, m_prompts, m_options);
        } catch (const WriteError&) {
            // Started without being awaited, as a catch block cannot suspend; the error still goes
            // on to the caller.
            CreateGrid(); // the items before the refused one have gone
            throw;
        }
        if (result.done)
            co_await CreateGrid();
        co_return;
    }
    case ItemAction::DeletePlanningOrder:
    case ItemAction::UndoDeletePlanningOrder:
        if (order) {
            // Both actions flip the same flag, which is enough because the menu enables only the
            // one that fits its present value. No write is started here.
            order->RemoveFromPlanningBoard = !order->RemoveFromPlanningBoard;
            m_view->repaintRows();
        }
        co_return;
    case ItemAction::SendAllOrder:
        // Works on the board's selected items and not on the clicked one; with none selected, it
        // offers the open runs instead.
        co_await SendAllMarkedItems();
        co_return;
    case ItemAction::SendOrder: {
        co_await ShowOutcome(co_await planning::ReleaseItem(item, m_prompts, m_options));
        co_return;
    }
    case ItemAction::ShowOrderParts: {
        for (RowData& row : m_view->Content().rows)
            for (Bar& bar : row.bars) {
                if (!bar.item)
                    continue;
                const KorvaneOrderItem& other = *bar.item;
                // Every item bar is assigned, so marks from earlier are cleared where the bar does
                // not belong. For a split order with parent 10 and parts 11 and 12, a click on 11
                // marks itself, 10 as its parent and 12 through the shared parent; a click on 10
                // marks all three as well. Without a split, all bars of the order are marked.
                bar.marked =
                    item->IsSplittedOrder
                        ? other.Id == item->Id || other.SubItemParentOrderItemId == item->Id ||
                              (item->IsSubItem && (other.Id == item->SubItemParentOrderItemId ||
                                                   other.SubItemParentOrderItemId == item->SubItemParentOrderItemId))
                        : other.OrderId == item->OrderId;
            }
        m_view->repaintRows();
        co_return;
    }
    case ItemAction::ShowOrderProperties:
        // An order of an automatic run is shown with what the engine worked out, which the server does not have.
        if (!item && order)
            co_return ShowSimulationDialog(order);
        // The order is read again by its id, so the editor starts from the stored record and not
        // from the bar's copy. If it is no longer found, nothing opens.
        if (const auto current = co_await planning::FindOrder(order ? order->Id : item->OrderId)) {
            // The board page shows the editor in its titled frame; a board without that page, as the automatic
            // planner's, in a dialog.
            if (m_orderActions)
                m_orderActions->ShowEditor(current);
            else
                co_await PageOrders::ShowEditorDialog(current);
        }
        co_return;
    case ItemAction::ShowOrderPosition:
        if (order)
            OrderPosition::ShowForOrder(this, order->Id);
        co_return;
    case ItemAction::ShowChat:
        if (order)
            co_await Navigator::Current().ShowChat(ChatTopicOf(*order));
        co_return;
    case ItemAction::SetFixedDate:
    case ItemAction::RemoveFixedDate: {
        const bool fixed = ItemAction(actionNumber) == ItemAction::SetFixedDate;
        // A null result means nothing was stored. If the item still exists, the rows of its old
        // and present employee are reloaded with the rest of the order; if it has gone, the whole
        // board is rebuilt.
        const KorvaneOrdersPtr stored = co_await planning::SetFixedDate(item, fixed, m_prompts);
        if (!stored) {
            // Refused because the item or its order has changed meanwhile: the bars show what is stored.
            if (const KorvaneOrderItemPtr now = co_await planning::FindItem(item->Id))
                co_await ReloadRows(co_await RowsShowing(item, now));
            else
                co_await CreateGrid();
            co_return;
        }
        // The chat tells of it only once it is stored.
        co_await PostToOrderChat(stored, planning::FixedDateMessage(*stored));
        co_await Navigator::Current().RebuildChat();
        // The reloaded bars carry the stored due date, from which the next menu chooses between
        // setting and removing it.
        co_await ReloadRows({employeeId});
        co_return;
    }
    // ShareOrder is greyed in the menu, and ShareWith is handled by its submenu entries, so
    // neither has anything to do here.
    case ItemAction::ShareOrder:
    case ItemAction::ShareWith:
        co_return;
    }
    (void)itemId;
}

} // namespace korvane::board
