// What a click on a row's caption or on a bar opens.

#include "features/board/GantGrid.h"

#include "controls/editor/PropertyGrid.h"
#include "core/Format.h"
#include "core/Lang.h"
#include "features/board/AbsencePanel.h"
#include "features/board/BoardView.h"
#include "features/board/ItemMenu.h"
#include "features/board/PlannedItemPanel.h"
#include "planning/operations/ChangedByOther.h"
#include "planning/operations/board/MoveOrderItem.h"
#include "store/Table.h"
#include "store/tables/orders/KorvaneOrderItem.h"
#include "store/tables/orders/KorvaneOrders.h"
#include "store/tables/staff/KorvaneEmployee.h"
#include "ui/Mouse.h"
#include "ui/Navigator.h"
#include "ui/PropertyFlyout.h"

#include <QCursor>

namespace korvane::board {

void GantGrid::OnCaptionClicked(int employeeId, Qt::KeyboardModifiers modifiers)
{
    if (!(modifiers & Qt::ShiftModifier))
        return m_timeLines.empty() ? ShowEmployeeTotals(employeeId) : ShowPlanningEmployee(employeeId);
    RowData* row = m_view->RowOf(employeeId);
    if (!row)
        return;
    const bool allSelected = std::ranges::all_of(row->bars, [](const Bar& bar) { return !bar.item || bar.selected; });
    for (Bar& bar : row->bars)
        if (bar.item)
            bar.selected = !allSelected;
    m_view->repaintRows();
}

void GantGrid::ShowEmployeeTotals(int employeeId)
{
    double working = 0;
    double driving = 0;
    const RowData* row = m_view->RowOf(employeeId);
    if (row)
        for (const Bar& bar : row->bars)
            if (bar.item) {
                working += bar.item->SubItem_TimeNeeded;
                driving += bar.item->DrivingTimeToCustomer;
            }
    const KorvaneEmployeePtr employee = row ? row->employee : Table::GetKorvaneEmployee(employeeId);
    auto* grid = new PropertyGrid;
    grid->setObjectName("employeeTotals");
    // The key is its German text; the captions need no line for it.
    grid->AddContent(Lang::GetString("Mitarbeiter"), employee ? employee->LastName : QString());
    // Both in minutes.
    grid->AddContent(Lang::GetString("WorkingTime"), FormatNumber(working));
    grid->AddContent(Lang::GetString("TimeToHome"), FormatNumber(driving));
    grid->ShowInSidePanel(this, employee ? employee->FullName() : QString());
}

Handler GantGrid::OnBarClicked(int employeeId, int itemId, Qt::KeyboardModifiers modifiers)
{
    const RowData* row = m_view->RowOf(employeeId);
    const auto found = row ? std::ranges::find(row->bars, itemId, &Bar::ItemId) : decltype(row->bars.end()){};
    if (!row || found == row->bars.end())
        co_return;
    // The menu makes the existence check itself.
    if (modifiers & Qt::ControlModifier) {
        ShowItemMenu(employeeId, itemId, found->OrderId(), QCursor::pos());
        co_return;
    }
    const KorvaneOrderItemPtr item = found->item;
    const KorvaneOrdersPtr order = found->order;
    if (item && !co_await ItemIsStillExisting(*item))
        co_return;
    if (modifiers & Qt::ShiftModifier) {
        // The board may have been rebuilt while the item was read.
        if (RowData* current = m_view->RowOf(employeeId))
            for (Bar& bar : current->bars)
                if (bar.ItemId() == itemId)
                    bar.selected = !bar.selected;
        m_view->repaintRows();
        co_return;
    }
    emit GantItemClicked(order, item);
    if (m_autoPlannerMode && item)
        RunItemAction(int(ItemAction::ShowOrderProperties), employeeId, itemId, item, order);
    else if (!order || !order->IsPartnerOrder)
        OpenItemPanel(item);
}

Handler GantGrid::TellWhyNotMoved(int employeeId, int itemId)
{
    const RowData* row = m_view->RowOf(employeeId);
    const auto found = row ? std::ranges::find(row->bars, itemId, &Bar::ItemId) : decltype(row->bars.end()){};
    if (!row || found == row->bars.end() || !found->item)
        co_return;
    if (const QString why = planning::WhyNotMoved(*found->item, found->item->OrderState); !why.isEmpty())
        co_await m_prompts->Tell(why);
}

Task<bool> GantGrid::ItemIsStillExisting(const KorvaneOrderItem& item)
{
    if (co_await planning::FindItem(item.Id))
        co_return true;
    co_await planning::TellItemWasDeleted(m_prompts);
    CreateGrid();
    co_return false;
}

Handler GantGrid::ShowItemChat(int employeeId, int itemId)
{
    const RowData* row = m_view->RowOf(employeeId);
    if (!row)
        co_return;
    for (const Bar& bar : row->bars)
        if (bar.item && bar.ItemId() == itemId) {
            const KorvaneOrderItem& item = *bar.item;
            co_await Navigator::Current().ShowChat(
                ChatTopic{KorvaneOrders::StaticInfo().Name(), item.OrderId, item.OrderNumber});
            co_return;
        }
}

Handler GantGrid::OpenItemPanel(KorvaneOrderItemPtr item)
{
    // A copy, so that the panel keeps its item when the rows are loaded again.
    const auto copy = Copy(item);
    auto* panel = new PlannedItemPanel(m_prompts);
    // The panel lies in the flyout, which nobody but this board closes before it is shown: while the board and the
    // panel are there, so is the flyout.
    auto* flyout = new PropertyFlyout(this, "Einsatz " + item->OrderNumber);
    flyout->SetContent(ui::Scrolled(panel, 0));
    flyout->SetWidth(420);
    connect(panel, &PlannedItemPanel::Finished, this, [this, flyout, employeeId = item->EmployeeId](std::set<int> ids) {
        ids.insert(employeeId);
        ReloadRows(ids);
        emit ParentFormRefreshRequired();
        flyout->Close();
    });
    // As the item's menu does, the board is built anew once the item has gone.
    connect(panel, &PlannedItemPanel::Gone, this, [this, flyout] {
        flyout->Close();
        CreateGrid();
    });
    const WaitCursor waiting;
    if (!co_await panel->SetDataSource(copy)) {
        flyout->Close();
        co_await CreateGrid();
        co_return;
    }
    flyout->ShowWindow();
    // From now on the bars show what somebody else has stored, as the panel does.
    if (panel->IsChangedByOther())
        ReloadRows(co_await RowsShowing(item, panel->Item()));
}

namespace {

/// The rows that a panel names, loaded again.
auto ReloadRowsOf(GantGrid* board)
{
    return [board](const QList<int>& employeeIds) { board->ReloadRows({employeeIds.begin(), employeeIds.end()}); };
}

} // namespace

void GantGrid::OpenAbsencePanel(int absenceId, int employeeId, LocalTime start)
{
    auto* panel = new AbsencePanel(m_prompts);
    auto* flyout = new PropertyFlyout(this, "Abwesenheit");
    flyout->SetContent(panel);
    connect(panel, &AbsencePanel::Finished, this, [this, flyout](int employee) {
        ReloadRows({employee});
        flyout->Close();
    });
    // The row that showed the absence, for one that had gone before the panel read it.
    connect(panel, &AbsencePanel::Gone, this, [this, flyout, employeeId](int employee) {
        ReloadRows({employee != 0 ? employee : employeeId});
        flyout->Close();
    });
    connect(panel, &AbsencePanel::ReadAgain, this, ReloadRowsOf(this));
    flyout->ShowWindow();
    if (absenceId != 0)
        panel->Load(absenceId);
    else
        panel->StartNew(employeeId, start);
}

Handler GantGrid::OpenAbsenceDialog(int employeeId, int absenceId)
{
    auto* dialog = new AbscenseDialog(m_prompts);
    connect(dialog->Panel(), &AbsencePanel::ReadAgain, this, ReloadRowsOf(this));
    dialog->Panel()->Load(absenceId);
    if (const auto shown = co_await dialog->ShowAsync())
        co_await ReloadRows({*shown != 0 ? *shown : employeeId});
}

} // namespace korvane::board
