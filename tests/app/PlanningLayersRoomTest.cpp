#include "app/AppFrame.h"
#include "features/board/GantGrid.h"
#include "features/board/OrderPlannerPage.h"
#include "store/OrderStateId.h"
#include "store/tables/orders/KorvaneOrderItem.h"
#include "support/DispatcherSteps.h"
#include "support/LayerWalk.h"
#include "support/WindowTest.h"

#include <QTest>

namespace korvane {
namespace {

// Buttons that only move the board's days, and writes that the walk leaves alone: releasing, deleting.
const QStringList NotWalked{"moveToday", "movePrevious", "moveBack", "moveForward", "moveNext", "send"};
const QStringList Writes{"SendAllOrder", "SendOrder", "DeletePlanningOrder", "DeleteAllMarkedOrders"};

void RightClickTheFirstRow(const QString& path)
{
    auto* view = Find<QAbstractItemView>(path + "/listView");
    Click(view->viewport(), view->visualRect(view->model()->index(0, 0)).center(), Qt::RightButton);
}

void Report(const LayerWalk& walk)
{
    EXPECT_EQ(walk.faults, QStringList()) << walk.faults.join("\n").toStdString();
}

/// Walks at 1366 × 768 with the chat pane closed, or open beside the page.
class PlanningWalk : public WindowTest, public testing::WithParamInterface<bool>
{
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        SetDelayScale(0.01);
        client.shell->resize(1366, 768);
        if (GetParam())
            Click("ChatSymbol");
    }
};

// At 1366 × 768, alone or beside the chat, every dialog, side panel and sheet that the planning board's page opens from
// its buttons, its order list and the menus of its rows and bars shows its texts whole and apart.
TEST_P(PlanningWalk, TheBoardsDialogsAndPanelsShowTheirTextsWholeAt1366)
{
    const AutoAnswer answers(false);
    OrderPlannerPage* page = OpenBoard(client);
    board::GantGrid* board = page->Board();
    LayerWalk walk(page);
    walk.Look("Plantafel");
    walk.EachButton(page, "Plantafel", NotWalked);
    walk.EachMenuEntry([&] { OpenTheRowMenu(board); }, "Zeile", {"createroute"});
    // A planned bar offers every entry. The demo plans some on every day, though the opening week may show only bars
    // sent already; each step opens the same bar's menu, as one before it may have moved the board.
    const ShownBar planned = ShowABarOf(board, OrderStateId::Planned);
    ASSERT_TRUE(planned.item);
    const auto openThePlannedBarsMenu = [&] {
        const BarFits same = [&](const KorvaneOrderItem& item, const KorvaneOrders&) {
            return item.Id == planned.item->Id;
        };
        if (!ShowABarOf(board, OrderStateId::Planned, same).item)
            throw std::runtime_error("The planned bar is gone from the board.");
        OpenTheBarMenu(board, *planned.item);
    };
    walk.EachMenuEntry(openThePlannedBarsMenu, "Einsatz", Writes);
    walk.Open("Einsatz", [&] {
        openThePlannedBarsMenu();
        Press(Qt::Key_Escape);
    });
    walk.EachMenuEntry([] { RightClickTheFirstRow("listViewOrders"); }, "Auftrag");
    Report(walk);
    EXPECT_GE(walk.steps.size(), 30) << walk.steps.join("\n").toStdString();
}

// The same for the automatic planner: its filter, a run over the first region with its result, the dialogs of the
// result's buttons, and the menus of the result board.
TEST_P(PlanningWalk, TheAutomaticPlannersDialogsAndPanelsShowTheirTextsWholeAt1366)
{
    const AutoAnswer answers(false);
    Page* page = client.Open("OrderAutoPlannerPageVer2");
    LayerWalk walk(page);
    walk.Look("Autoplanung");
    walk.EachButton(page, "Autoplanung", NotWalked);
    walk.Open("Autoplanung / Filter / Planung", [&] {
        Click("btnFilter");
        ASSERT_TRUE(Eventually([] { return !RowsOf("listBoxServiceArea").isEmpty(); }));
        ClickRow("listBoxServiceArea", RowsOf("listBoxServiceArea").first());
        Press(Qt::Key_Space);
        walk.Look("Autoplanung / Filter");
        Click("btnStartPlanning");
        ASSERT_TRUE(Eventually([] { return FindVisible("btnSave")->isEnabled(); }, std::chrono::seconds(60)));
    });
    for (const char* tab : {"Ergebnis", "Karte", "Plantafel"}) {
        Choose("flipView", tab);
        walk.Look(QString("Autoplanung / Ergebnis / ") + tab);
    }
    SaveScreenshot(page, "autoplanner-result");
    walk.EachButton(page, "Autoplanung / Ergebnis", NotWalked);
    auto* board = Find<board::GantGrid>("board");
    walk.EachMenuEntry([&] { OpenTheBarMenu(board); }, "Autoplanung / Einsatz", Writes);
    Report(walk);
    EXPECT_GE(walk.steps.size(), 10) << walk.steps.join("\n").toStdString();
}

INSTANTIATE_TEST_SUITE_P(Alone, PlanningWalk, testing::Values(false));
INSTANTIATE_TEST_SUITE_P(BesideTheChat, PlanningWalk, testing::Values(true));

} // namespace
} // namespace korvane
