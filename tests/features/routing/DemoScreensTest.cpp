/*
 * Opens the map, calendar, route and order screens over the demo company's data and takes a
 * screenshot of them. The constructor first loads what the board would hand over: the planned
 * items from today on, the employees with a position, busiest first, and the open orders with a
 * position. The tests take their employee and orders from these lists, so they rely on the demo
 * data having enough of them. Since the contents are not fixed, they check counts of pins, routes
 * and rows rather than exact texts.
 */
#include "features/routing/BoardMap.h"
#include "features/routing/EmployeeCalendarDialogSF.h"
#include "features/routing/MapDialog.h"
#include "features/routing/NearestOrderWizard.h"
#include "features/routing/OrderPosition.h"
#include "features/routing/RouteDialog.h"
#include "store/tables/orders/KorvaneOrderItem.h"
#include "store/tables/orders/KorvaneOrders.h"
#include "store/tables/staff/KorvaneEmployee.h"
#include "support/DemoTest.h"
#include "support/Driving.h"
#include "ui/map/MapView.h"
#include "ui/scheduler/Scheduler.h"

namespace korvane {
namespace {

/// The routing screens over the demo company, as the board opens them.
class DemoScreensTest : public DemoTest
{
protected:
    DemoScreensTest()
    {
        SetDelayScale(0.01);
        using Item = KorvaneOrderItem;
        // The join brings the order's customer name and number along with the item; the infos
        // below copy both.
        const auto items = Await(Table::SelectWithJoin<Item>(Where(&Item::StartDateTime, ">=", LocalTime::Today()), "",
                                                             "KorvaneOrders", "OrderId", "Id"));
        for (const KorvaneOrderItemPtr& item : items) {
            infos.push_back({.CustomerName = item->CustomerName,
                             .OrderNumber = item->OrderNumber,
                             .EmployeeId = item->EmployeeId,
                             .OrderId = item->OrderId,
                             .OrderItemId = item->Id,
                             .StartDate = item->StartDateTime,
                             .EndDate = item->EndDateTime,
                             .orderItem = item});
        }
        employees = Await(Table::Select<KorvaneEmployee>());
        // A latitude of 0 stands for no position. Such employees and orders are dropped, as no
        // route can begin or stop there.
        std::erase_if(employees, [](const KorvaneEmployeePtr& employee) { return employee->Lat == 0; });
        // Sorts by the number of planned items, highest first, counting them anew at each
        // comparison. The order among equals is open, so infos must be filled before and no test
        // may count on a particular employee.
        std::ranges::sort(employees, std::greater(), [&](const KorvaneEmployeePtr& employee) {
            return std::ranges::count(infos, employee->Id, &OrderInfo::EmployeeId);
        });
        open = Await(Table::Select<KorvaneOrders>(Where(&KorvaneOrders::OrderState, 1)));
        std::erase_if(open, [](const KorvaneOrdersPtr& order) { return order->CustomerLat == 0; });
    }

    // Relies on the sorting in the constructor; at() throws when no employee has a position.
    KorvaneEmployeePtr Busiest() const { return employees.at(0); }

    std::vector<OrderInfo> infos;
    std::vector<KorvaneEmployeePtr> employees;
    std::vector<KorvaneOrdersPtr> open;
    TestWindow window;
};

TEST_F(DemoScreensTest, TheBoardsMapShowsLegendAndRoutes)
{
    auto* board = new BoardMap;
    const TestWindow boardWindow(board);
    // Answers the message about stops without a position, which would otherwise wait for a click
    // while the board shows its map.
    const AutoAnswer missingPositions;
    board->Show(employees, infos);
    // More than the row "All" and a single employee, so that at least two routes can be drawn
    // below.
    ASSERT_GT(RowsOf("legend").size(), 2);
    ClickRow("legend", "All");
    auto* map = Find<MapView>("map");
    ASSERT_TRUE(Eventually([&] { return map->RouteCount() >= 2; }));
    SaveScreenshot(board, "demo-board-map");
}

TEST_F(DemoScreensTest, TheEmployeesRouteAndCalendar)
{
    const KorvaneEmployeePtr employee = Busiest();
    const Handler shown = MapDialog::ShowEmployeeRoute(&window, employee->Id, infos, LocalTime::Today(), 5);
    auto* map = WaitForDialog(employee->FullName())->findChild<MapView*>();
    ASSERT_TRUE(Eventually([&] { return map->RouteCount() == 1; }));
    // Row 0 is the heading of the week; row 1 is its first day.
    ClickRow("listbox", RowsOf("listbox").at(1));
    SaveScreenshot(&window, "demo-map-dialog");
    Click("btnClose");
    // Waits until the closed dialog has finished before the calendar opens over the same window.
    Await(shown);

    (new EmployeeCalendarDialogSF(*employee))->ShowWindow();
    ASSERT_TRUE(Eventually([] { return !Find<Scheduler>("schedule")->Shown().appointments.empty(); }));
    SaveScreenshot(&window, "demo-calendar");
}

TEST_F(DemoScreensTest, TheRouteDialogWithAStopRemoved)
{
    ASSERT_GE(open.size(), 4);
    const LocalTime departure = LocalTime::Today().AddHours(8);
    // Copies pointers, not orders: the planning end set below also shows in the orders of open.
    std::vector orders(open.begin(), open.begin() + 4);
    for (const KorvaneOrdersPtr& order : orders)
        order->PlanningEnd = departure.AddHours(5);
    const auto accepted = (new RouteDialog({Busiest()->Lat, Busiest()->Lng}, departure, orders))->ShowAsync();
    auto* map = TopDialog()->findChild<MapView*>();
    ASSERT_TRUE(Eventually([&] { return map->RouteCount() == 1; }));
    ClickRow("listview", orders[1]->CustomerName);
    Click("btnDelete");
    // The route alone would not tell, as one was drawn before the removal too. Three pins and one
    // route together show that the tour was calculated again for the remaining stops.
    ASSERT_TRUE(Eventually([&] { return map->Pins().size() == 3 && map->RouteCount() == 1; }));
    SaveScreenshot(&window, "demo-route-dialog");
    Click("btnOk");
    // Four orders went in and one was deleted.
    EXPECT_EQ(Await(accepted)->Orders.size(), 3);
}

TEST_F(DemoScreensTest, TheNearestOrderWizardAndTheOrdersPosition)
{
    const KorvaneEmployeePtr employee = Busiest();
    const NearestOrderRequest gap{.MaxMinutes = 240,
                                  .Street = employee->Address1,
                                  .Zip = employee->Zip,
                                  .City = employee->City,
                                  .EarliestDate = LocalTime::Today().AddHours(12),
                                  .Lat = employee->Lat,
                                  .Lng = employee->Lng};
    const auto chosen = NearestOrderWizard::Choose(&window, employee, gap, true);
    // The search has to be over before a route can be asked for, and the text tells when.
    ASSERT_TRUE(Eventually([] { return TextOf("TextBlockSelectOrder").contains("Bitte wählen"); }));
    Click("ButtonCalculateRoute");
    ASSERT_TRUE(Eventually([] { return TextOf("TextBlockSelectOrder").contains("berechnet"); }));
    SaveScreenshot(&window, "demo-nearest-order-wizard");
    Click("ButtonAbort");
    // Aborting yields an empty result, not an empty route.
    EXPECT_FALSE(Await(chosen));

    const Handler position = OrderPosition::ShowForOrder(&window, open.at(0)->Id);
    WaitForDialog(open.at(0)->OrderNumberOrId());
    SaveScreenshot(&window, "demo-order-position");
    Click("btnCancel");
    Await(position);
}

} // namespace
} // namespace korvane
