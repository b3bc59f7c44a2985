#pragma once

#include "controls/editor/PropertyGrid.h"
#include "controls/list/OrderDrag.h"
#include "core/Format.h"
#include "features/board/BoardData.h"
#include "features/board/BoardView.h"
#include "features/board/GantGrid.h"
#include "features/board/ItemButtons.h"
#include "features/board/PlannedItemPanel.h"
#include "planning/operations/board/ItemSharing.h"
#include "planning/operations/board/StoredRuns.h"
#include "store/Generell.h"
#include "store/Globals.h"
#include "store/OrderStateId.h"
#include "store/tables/crm/KorvaneCustomer.h"
#include "store/tables/planning/KorvaneAbsence.h"
#include "store/tables/planning/KorvaneSimulation.h"
#include "store/tables/planning/KorvaneZipMain.h"
#include "store/tables/staff/KorvaneCompany.h"
#include "store/tables/system/KorvaneSettings.h"
#include "support/BoardCommandTest.h"
#include "support/Driving.h"
#include "support/Testing.h"

#include <QCheckBox>
#include <QMenu>
#include <QMimeData>

namespace korvane::board {

/// Drags data over a row of the board to a time, `height` pixels below the row's top, as the window system does.
/// False when the row does not take it there.
inline bool DragTo(BoardView* view, const QMimeData& data, int employeeId, LocalTime time, int height)
{
    const QRect row = view->RowRect(employeeId);
    const double x = row.left() + view->Scale().Point(time) * view->Scale().MinuteWidth(row.width()) + 0.5;
    const QPoint point(int(x), row.top() + height);
    QWidget* viewport = view->viewport();
    QDragEnterEvent enter(point, Qt::MoveAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(viewport, &enter);
    QDragMoveEvent move(point, Qt::MoveAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(viewport, &move);
    if (!move.isAccepted())
        return false;
    QDropEvent drop(point, Qt::MoveAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(viewport, &drop);
    return drop.isAccepted();
}

inline std::unique_ptr<QMimeData> OrdersData(std::vector<int> ids, bool shift = false)
{
    return OrderDrag{ids, std::vector<int>(ids.size(), OrderStateId::New), shift}.ToMimeData();
}

/// A board of Anna and Bert over five days from Monday, shown in a window, that tells its messages to `prompts`.
class BoardTest : public BoardCommandTest
{
public:
    BoardTest() : BoardTest(false) {}

    /// With `allowNewOrders`, the settings let the board take in new orders.
    explicit BoardTest(bool allowNewOrders)
    {
        if (allowNewOrders)
            Await(Table::SaveValues<KorvaneSettings>(1, {{&KorvaneSettings::AllowNewOrdersInPlanningBoard, true}}));
        board->SetPrompts(prompts);
        board->SetPeriodIndex(3); // five days
        window.show();
        Build();
    }

    void Build()
    {
        Await(board->SetDate(Monday));
        Settle();
    }

    void Settle()
    {
        EXPECT_TRUE(Eventually([&] { return !board->IsLoading(); }));
        SettleWidgets();
    }

    const RowData& RowOf(const KorvaneEmployeePtr& employee) { return *board->View()->RowOf(employee->Id); }

    std::vector<int> ItemIdsOn(const KorvaneEmployeePtr& employee)
    {
        std::vector<int> ids;
        for (const Bar& bar : RowOf(employee).bars)
            if (bar.item)
                ids.push_back(bar.item->Id);
        return ids;
    }

    GantGrid* board = [this] {
        auto* grid = new GantGrid;
        grid->SetEmployees({anna, bert}, false);
        return grid;
    }();
    TestWindow window{board};
};

} // namespace korvane::board
