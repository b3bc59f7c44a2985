#include "core/Format.h"
#include "features/board/BoardView.h"
#include "features/board/GantGrid.h"
#include "features/board/OrderPlannerPage.h"
#include "features/planner/OrderAutoPlannerPageVer2.h"
#include "store/tables/orders/KorvaneOrderItem.h"
#include "store/tables/orders/KorvaneOrders.h"
#include "support/DispatcherSteps.h"
#include "support/WindowTest.h"
#include "ui/map/MapView.h"

namespace korvane {
namespace {

// The screens that the README shows, on the demo data and at 1920 × 1080; tools/screenshots keeps them. Each must show
// its content.
TEST_F(WindowTest, TheMainScreensShowTheDemoData)
{
    SetDelayScale(0.01);
    const AutoAnswer answers;
    client.shell->resize(1920, 1080);
    client.shell->activateWindow();
    Settle();
    SaveScreenshot(client.shell.get(), "home");

    // The board over the working week.
    auto* boardPage = dynamic_cast<OrderPlannerPage*>(client.Open("OrderPlannerPage"));
    ASSERT_NE(boardPage, nullptr);
    board::GantGrid* board = boardPage->Board();
    Choose("comboPeriod", "1 Woche");
    client.shell->activateWindow(); // which the period's list took
    Click("workingweek");
    ASSERT_TRUE(Eventually([&] { return !board->View()->Content().rows.empty() && !board->IsLoading(); }));
    EXPECT_EQ(board->Days(), 7);
    Settle();
    SaveScreenshot(client.shell.get(), "board");

    // Its orders on the map.
    Click("btnShowMap");
    Settle();
    auto* map = board->findChild<MapView*>();
    ASSERT_TRUE(map && map->isVisible());
    EXPECT_FALSE(map->Pins().empty());
    SaveScreenshot(client.shell.get(), "map");
    Click("btnShowMap");

    // The open orders of the first region, planned automatically.
    auto* planner = dynamic_cast<OrderAutoPlannerPageVer2*>(client.Open("OrderAutoPlannerPageVer2"));
    ASSERT_NE(planner, nullptr);
    Click("btnFilter");
    ASSERT_TRUE(Eventually([] { return !RowsOf("listBoxServiceArea").isEmpty(); }));
    // Three days from the next working day, whatever the hour of the run.
    const LocalTime first = NextWorkday();
    Fill("datePickerPlanningEnd", FormatDate(first.AddDays(2)));
    Fill("datePickerPlanningStart", FormatDate(first));
    ClickRow("listBoxServiceArea", RowsOf("listBoxServiceArea").first());
    Press(Qt::Key_Space);
    Settle();
    ASSERT_GT(TextOf("textblockOrderCount").toInt(), 0);
    Click("btnStartPlanning");
    ASSERT_TRUE(Eventually([&] { return !planner->ResultOrders().empty(); }, std::chrono::seconds(60)));
    Settle();
    SaveScreenshot(client.shell.get(), "planner");

    // A planned order in its editor.
    const auto item = All<KorvaneOrderItem>().front();
    const auto order = Stored<KorvaneOrders>(item->OrderId);
    client.Open("OrdersPage", order->Id);
    Settle();
    EXPECT_TRUE(Eventually([&] { return TextOf("OrderNumber") == order->OrderNumber; }));
    SaveScreenshot(client.shell.get(), "order");
}

} // namespace
} // namespace korvane
