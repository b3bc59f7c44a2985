// The writes that drops on the rows and the toolbar's sending start.

#include "features/board/GantGrid.h"

#include "core/Lang.h"
#include "features/board/BoardView.h"
#include "features/board/SendAndRedoDialog.h"
#include "features/board/SplitOrderPanel.h"
#include "planning/operations/board/DropOrder.h"
#include "planning/operations/board/MarkedItems.h"
#include "planning/operations/board/MoveOrderItem.h"
#include "planning/operations/board/StoredRuns.h"
#include "store/tables/orders/KorvaneOrderItem.h"
#include "store/tables/orders/KorvaneOrders.h"
#include "store/tables/staff/KorvaneEmployee.h"
#include "ui/Mouse.h"
#include "ui/ProgressDialog.h"
#include "ui/PropertyFlyout.h"

namespace korvane::board {

Handler GantGrid::DropOrders(std::vector<int> orderIds, bool shift, int employeeId, LocalTime time, bool snap)
{
    KorvaneEmployeePtr employee;
    for (const auto& candidate : m_employees)
        if (candidate->Id == employeeId)
            employee = candidate;
    if (!employee || orderIds.empty())
        co_return;
    const WaitCursor waiting;
    if (orderIds.size() > 1) {
        co_await planning::AutoPlanOrders(orderIds, m_employees, m_startDate.Date(), m_days, m_options);
        emit ParentFormRefreshRequired();
        emit RebuildLeftOrderList();
        // Also when nothing fitted: the board then shows what others have planned meanwhile.
        co_await CreateGrid();
        co_return;
    }
    const planning::Drop drop{orderIds.front(), employee, time, snap, shift, m_options};
    const planning::DropResult result = co_await planning::DropOrder(drop, m_prompts);
    if (result.orderToSplit) {
        auto* panel = new SplitOrderPanel(drop, result.orderToSplit, m_prompts);
        auto* flyout = new PropertyFlyout(this, shift ? "Teilauftrag erzeugen (Notfall)" : "Teilauftrag erzeugen");
        flyout->SetContent(panel);
        connect(panel, &SplitOrderPanel::Aborted, flyout, &PropertyFlyout::Close);
        connect(panel, &SplitOrderPanel::Planned, this, [this, flyout, employeeId](std::set<int> ids) {
            flyout->Close();
            emit ParentFormRefreshRequired();
            emit RebuildLeftOrderList();
            ids.insert(employeeId);
            ReloadRows(ids);
        });
        flyout->ShowWindow();
        co_return;
    }
    if (result.done)
        emit ParentFormRefreshRequired();
    // The order list drops what it has handed over; when nothing was planned, it shows the order again.
    emit RebuildLeftOrderList();
    ReloadRows(result.employeeIds);
}

Handler GantGrid::MoveBar(int itemId, int employeeId, LocalTime time, bool snap)
{
    KorvaneOrderItemPtr item;
    for (const RowData& row : m_view->Content().rows)
        for (const Bar& bar : row.bars)
            if (bar.ItemId() == itemId)
                item = bar.item;
    KorvaneEmployeePtr employee;
    for (const auto& candidate : m_employees)
        if (candidate->Id == employeeId)
            employee = candidate;
    // The bar may have gone with a rebuild during the drag.
    if (!item || !employee)
        co_return;
    const WaitCursor waiting;
    const planning::PlanResult result = co_await planning::MoveOrderItem(item, employee, time, snap, m_prompts);
    if (result.done)
        emit ParentFormRefreshRequired();
    ShowOutcome(result);
}

Handler GantGrid::ShowOutcome(planning::PlanResult result)
{
    co_await (result.gone ? CreateGrid() : ReloadRows(result.employeeIds));
}

Handler GantGrid::SendAllMarkedItems()
{
    const auto items = SelectedOrderItems();
    if (!items.empty()) {
        // The operation asks first, and releases parts of split orders one by one. Its question holds the arrow.
        const WaitCursor waiting;
        const planning::PlanResult result = co_await planning::ReleaseMarkedItems(items, m_prompts);
        if (result.done)
            co_await CreateGrid();
        co_return;
    }
    auto* dialog = new SendAndRedoDialog(Lang::GetString("Verteilungversenden"), co_await planning::OpenRuns());
    const auto run = co_await dialog->ShowAsync();
    if (!run)
        co_return;
    const WaitCursor waiting;
    // Also after a refusal, since part of the run may have been written by then.
    const OnExit rebuild(this, [this] { CreateGrid(); });
    co_await planning::ReleaseRun(*run);
}

Handler GantGrid::Redo()
{
    auto* dialog = new SendAndRedoDialog(Lang::GetString("simulation_new"), co_await planning::OpenRuns(true));
    const auto run = co_await dialog->ShowAsync();
    if (!run)
        co_return;
    const WaitCursor waiting;
    const OnExit rebuild(this, [this] { CreateGrid(); });
    // The run goes on when the board closes; the report then finds no dialog.
    const auto progress = std::make_shared<Progress>("Planungslauf wird zurückgenommen …");
    co_await planning::TakeBackRun(*run, [shown = std::weak_ptr(progress)](int done, int total) {
        if (const auto dialog = shown.lock())
            dialog->Set(done, total);
    });
}

} // namespace korvane::board
