/*
 * Checks the maps of the board, the employee's day, the route dialog and the order's position.
 * Stops are mostly built in memory from stored orders, at known times from Thursday on, so pins,
 * lists of days and centres can be compared exactly. Without a routing server the routes come from
 * an estimate; two tests start a fake one to make routing fail or to move a stop far from its
 * road. Routes arrive later than the click that asks for them, so the tests wait for the map's
 * route count before they look further.
 */
#include "RoutingTest.h"
#include "features/routing/BoardMap.h"
#include "features/routing/MapDialog.h"
#include "features/routing/OrderPosition.h"
#include "features/routing/RouteDialog.h"
#include "geo/BingRouteHelper.h"
#include "store/tables/crm/KorvaneCustomer.h"
#include "store/tables/orders/KorvaneOrderItem.h"
#include "support/FakeMapServer.h"

namespace korvane {
namespace {

// Shows a BoardMap as the window under test and turns stored orders into the infos that the maps
// take.
class MapsTest : public RoutingTest
{
protected:
    // Plans the order for the fixture's employee for two hours. The item exists in memory alone;
    // what the maps need, such as the position, is copied from the order.
    OrderInfo Planned(const KorvaneOrdersPtr& order, LocalTime start) const
    {
        const auto item = std::make_shared<KorvaneOrderItem>();
        item->EmployeeId = employee->Id;
        item->OrderNumber = order->OrderNumber;
        item->StartDateTime = start;
        item->CustomerLat = order->CustomerLat;
        item->CustomerLng = order->CustomerLng;
        return {.EmployeeId = employee->Id,
                .OrderId = order->Id,
                .StartDate = start,
                .EndDate = start.AddHours(2),
                .orderItem = item};
    }

    /// One character for each pin: "x" when it is marked.
    static QString Marks(const MapView* map)
    {
        QString marks;
        // The cast is unchecked: it holds as long as the map has no pins but PushPins.
        for (const MapPinPtr& pin : map->Pins())
            marks += static_cast<PushPin&>(*pin).IsMarked() ? 'x' : '-';
        return marks;
    }

    // Initialised before the window, which receives it.
    BoardMap* board = new BoardMap;
    TestWindow window{board};
};

TEST_F(MapsTest, TheEmployeesRouteIsHighlightedByDayAndReplayed)
{
    // Out of order on purpose: the pins follow the time, A, B, C. B runs from 23:00 on the 5th to
    // 01:00 on the 6th. D on the 11th lies past the period, whose list ends five days after the
    // 5th.
    const std::vector infos{Planned(AddOrder("C", 3), Thursday.AddDays(5)), Planned(AddOrder("A", 1), Thursday),
                            Planned(AddOrder("B", 2), Thursday.AddHours(15)),
                            Planned(AddOrder("D", 4), Thursday.AddDays(6))};
    const Handler shown = MapDialog::ShowEmployeeRoute(board, employee->Id, infos, Thursday.Date(), 5);
    auto* map = WaitForDialog("Anna Albers")->findChild<MapView*>();
    ASSERT_TRUE(Eventually([&] { return map->RouteCount() == 1; }));
    EXPECT_EQ(RowsOf("listbox").join(',').remove(' '),
              "KW:10,05.03.26,06.03.26,07.03.26,08.03.26,KW:11,09.03.26,10.03.26");
    EXPECT_EQ(Marks(map), "x---");

    // The 6th marks the second pin, the stop that ends after midnight.
    ClickRow("listbox", "06.03.26");
    EXPECT_EQ(Marks(map), "-x--");
    Click("btnBack");
    // Back reaches the last stop, on the 10th. The fourth pin is none of the stops that are
    // stepped through.
    EXPECT_EQ(Marks(map), "--x-");
    EXPECT_TRUE(TextOf("textBlockInfo").endsWith("10.03.2026 08:00"));
    // The replay leaves the last stop for the first at once and comes back to it a stop a second, to stay there. The
    // stops between last a second each, which a busy machine may not give the test a look at.
    Click("btnPlay");
    EXPECT_NE(Marks(map), "--x-");
    EXPECT_TRUE(Eventually([&] { return Marks(map) == "--x-"; }));

    ClickPin(map, 0);
    EXPECT_TRUE(VisibleText(Find("orderDetails")).contains("Kunde A"));
    SaveScreenshot(&window, "map-dialog");
    Press(Qt::Key_Escape);
    // The replay is started once more so that the dialog closes while steps are still due.
    Click("btnPlay");
    Click("btnClose");
    Await(shown);
    QTest::qWait(50); // the replay's next steps are due, and must not find the dialog gone
}

TEST_F(MapsTest, APlannedResultAndAnEmptyPeriodNeedNoOrderInfos)
{
    const auto order = AddOrder("A", 1);
    order->Employee = employee;
    order->PlanningStart = Thursday;
    // 150 minutes after 08:00, which gives the 10:30 in the title. The second order has no
    // employee and no times.
    order->PlanningEnd = Thursday.AddMinutes(150);
    MapDialog::ShowPlannerRoute(board, employee->Id, {order, AddOrder("B", 2)}, Thursday, 1);
    WaitForDialog("05.03.2026 08:00 - 10:30");
    Click("btnClose");

    MapDialog::ShowEmployeeRoute(board, employee->Id, {}, Thursday, 1);
    WaitForDialog("keine Aufträge");
    // With no stops there is nothing to step to or replay, and both buttons must cope with that.
    Click("btnForward");
    Click("btnPlay");
    EXPECT_FALSE(FindVisible("listbox"));
}

TEST_F(MapsTest, AStopWithoutADateDoesNotStretchTheListOfDays)
{
    auto* dialog = new MapDialog;
    const auto at = [&](LocalTime start, int step) {
        const auto info = std::make_shared<OrderInfo>(Planned(AddOrder("S", step), start));
        return std::make_shared<PushPin>(Qt::red, info,
                                         Position{info->orderItem->CustomerLat, info->orderItem->CustomerLng});
    };
    // The year 1 stands for no date and sets nothing. The next pin sets the period to the 6th, the
    // third widens it back to the 5th, and the one of 2017 is left out. Had either odd date
    // counted, the list would run over years of days.
    dialog->AddPushPin(at(LocalTime(1, 1, 1), 1), true);
    dialog->AddPushPin(at(Thursday.AddDays(1), 2), true);
    dialog->AddPushPin(at(Thursday, 3), true);
    dialog->AddPushPin(at(LocalTime(2017, 12, 31), 4), true);
    dialog->CenterMap();
    dialog->ShowWindow();
    // The first pin sets the period whatever its date, unless it has none; later ones before 2018 never widen it.
    EXPECT_EQ(RowsOf("listbox").join(',').remove(' '), "KW:10,05.03.26,06.03.26");
    Click("btnClose");
}

TEST_F(MapsTest, TheRouteDialogShowsWhatItWillHandBack)
{
    const std::vector orders{AddOrder("A", 1), AddOrder("C", 3), AddOrder("B", 2)};
    for (const KorvaneOrdersPtr& order : orders)
        order->PlanningEnd = Thursday.AddHours(2);
    const auto accepted = (new RouteDialog(Home, Thursday, orders))->ShowAsync();
    auto* map = TopDialog()->findChild<MapView*>();
    ASSERT_TRUE(Eventually([&] { return map->RouteCount() == 1; }));
    ClickRow("listview", "Kunde C");
    // Ctrl adds B to the selection, so the one click on delete takes both C and B and leaves A.
    ClickRow("listview", "Kunde B", Qt::ControlModifier);
    SaveScreenshot(&window, "route-dialog");
    Click("btnDelete");
    ASSERT_TRUE(Eventually([&] { return map->RouteCount() == 1; }));
    EXPECT_EQ(RowsOf("listview").size(), 1);
    EXPECT_EQ(map->Pins().size(), 1);
    // Compared to ten minutes only, as the exact end depends on the estimated drive.
    EXPECT_TRUE(TextOf("TextBlockEnd").startsWith("05.03.2026 10:1"));

    // From here on routing goes to a server that fails. The dialog reports it, and the tour can
    // still be accepted with the order that is left.
    FakeMapServer router(MapService::Routing);
    router.Answer(500, "");
    Click("btnRefresh");
    WaitForDialog("nicht erreichbar");
    Click("btnOkRelease");
    const AcceptedTour tour = Await(accepted).value();
    EXPECT_EQ(NumbersOf(tour.Orders), QStringList{"A"});
    EXPECT_TRUE(tour.OkRelease);
}

/// A routing server that has to move the stop at `far` 600 km to reach a road, and any other stop 5 m.
std::function<MapService::Answer(const QString&)> NoRoadTo(Position far)
{
    // The position is captured by value, as the function is called long after NoRoadTo has
    // returned.
    return [far](const QString& target) -> MapService::Answer {
        // Takes the stops out of the path: of "/driving/7.5,52.1;7.6,52.0?x" the part between
        // "/driving/" and the question mark is kept and split into two texts, longitude first.
        const QStringList stops = target.section("/driving/", 1).section(u'?', 0, 0).split(u';');
        QStringList waypoints, legs, distances;
        for (const QString& stop : stops) {
            // Compares texts, not numbers, so the position has to be written by CoordinateText
            // just as in the request.
            const bool isFar = stop == CoordinateText(far.lng) + u',' + CoordinateText(far.lat);
            // The distance is in metres. The stop's own text "7.5,52.1" serves as the inside of
            // the JSON array, which makes the location the very point asked for.
            waypoints << QString(R"({"distance":%1,"location":[%2]})").arg(isFar ? 600'000 : 5).arg(stop);
            // One row of the square table: for three stops "[1000,1000,1000]", and three such rows
            // in the end.
            distances << "[" + QStringList(stops.size(), "1000").join(u',') + "]";
        }
        // One leg fewer than stops, so a single stop gets none.
        for (qsizetype leg = 1; leg < stops.size(); ++leg)
            legs << R"({"duration":600,"distance":10000})";
        // The same snapped points are called sources in a table and waypoints in a route. Passing
        // both texts to one arg() call fills them in together, so a percent sign in the first is
        // not taken for a placeholder.
        if (target.startsWith("/table"))
            return {200, QString(R"({"code":"Ok","distances":[%1],"sources":[%2]})")
                             .arg(distances.join(u','), waypoints.join(u','))
                             .toUtf8()};
        return {200, QString(R"({"code":"Ok","routes":[{"geometry":{"coordinates":[]},"legs":[%1]}],"waypoints":[%2]})")
                         .arg(legs.join(u','), waypoints.join(u','))
                         .toUtf8()};
    };
}

TEST_F(MapsTest, EveryMapThatRoutesNamesTheOrderThatNoRoadReaches)
{
    // The router's answers must come within its time limit on a busy machine too.
    SetDelayScale(0.5);
    const std::vector orders{AddOrder("A", 1), AddOrder("B", 2), AddOrder("C", 3)};
    FakeMapServer router(MapService::Routing);
    router.respond = NoRoadTo(PositionOf(*orders[1]));
    const QString unreachable = "Der Auftrag B liegt 600 km von der nächsten Straße entfernt";

    const auto accepted = (new RouteDialog(Home, Thursday, orders))->ShowAsync();
    ASSERT_TRUE(Eventually([&] { return TextOf("dialogError").startsWith(unreachable); }))
        << TextOf("dialogError").toStdString();
    // No partial route is drawn past the stop that cannot be reached.
    EXPECT_EQ(TopDialog()->findChild<MapView*>()->RouteCount(), 0);
    SaveScreenshot(&window, "route-dialog-unreachable");
    Click("btnAbort");
    EXPECT_FALSE(Await(accepted));

    // B is the second stop here, so the employee's map and the board's map meet the same
    // unreachable order.
    const std::vector infos{Planned(orders[0], Thursday), Planned(orders[1], Thursday.AddHours(3))};
    const Handler shown = MapDialog::ShowEmployeeRoute(board, employee->Id, infos, Thursday.Date(), 5);
    WaitForDialog("Anna Albers");
    ASSERT_TRUE(Eventually([&] { return TextOf("dialogError").startsWith(unreachable); }))
        << TextOf("dialogError").toStdString();
    Click("btnClose");

    // The board has no line for errors and reports in a message, once the route is asked for
    // through the legend.
    board->Show({employee}, infos);
    ClickRow("legend", "Albers");
    EXPECT_TRUE(AnswerMessage().contains(unreachable));
}

TEST_F(MapsTest, ANewPositionIsStoredAloneAndARefusalIsShown)
{
    const auto order = AddOrder("A", 9);
    // Changes the stored order by its id while the object handed to the dialog still has the old
    // state. If the dialog saved the whole object, state 2 would be lost.
    Await(Table::SaveValues<KorvaneOrders>(order->Id, {{&KorvaneOrders::OrderState, 2}}));
    (new OrderPosition(order))->ShowWindow();
    Click("btnCalculatePosition");
    ASSERT_TRUE(Eventually([&] { return TextOf("lat").startsWith("51,9"); }));
    EXPECT_NEAR(Stored(order)->CustomerLat, 51.96, 0.01);
    EXPECT_EQ(Stored(order)->OrderState, 2);
    SaveScreenshot(&window, "order-position");

    server.Refuse(AnyWrite());
    Type("lat", "50");
    Click("btnOk");
    EXPECT_FALSE(TextOf("dialogError").isEmpty());
    // A refused save must leave the order in memory as it was, not at the typed 50.
    EXPECT_NEAR(order->CustomerLat, 51.96, 0.01);
}

TEST_F(MapsTest, AnOrderThatIsGoneIsReportedInsteadOfShown)
{
    // The error comes out of the awaited handler, and no half-open dialog may stay behind.
    EXPECT_THROW(Await(OrderPosition::ShowForOrder(board, 999)), Error);
    EXPECT_FALSE(TopDialog());
}

TEST_F(MapsTest, AllDrawsEveryEmployeesRouteInColoursThatStayTheSame)
{
    const auto bert =
        Add<KorvaneEmployee>({{&KorvaneEmployee::FirstName, "Bert"}, {&KorvaneEmployee::LastName, "Bode"}});
    // Has no stops, and so gets neither a colour nor a row in the legend.
    const auto idle = Add<KorvaneEmployee>({{&KorvaneEmployee::LastName, "Ohne"}});
    std::vector infos{Planned(AddOrder("A1", 1), Thursday), Planned(AddOrder("A2", 3), Thursday.AddHours(3))};
    for (const auto& [number, step, hours] : {std::tuple{"B1", -2, 0}, std::tuple{"B2", -4, 2}}) {
        OrderInfo info = Planned(AddOrder(number, step), Thursday.AddHours(hours));
        // Planned() enters the fixture's employee in both places, so both have to be changed to
        // Bert.
        info.EmployeeId = info.orderItem->EmployeeId = bert->Id;
        infos.push_back(info);
    }
    const std::vector employees{idle, employee, bert};
    board->Show(employees, infos);
    // Show() sets the colour on the shared employee objects. Showing the same data again must not
    // hand out new ones.
    const QColor anna = employee->PlanColor;
    const QColor bode = bert->PlanColor;
    EXPECT_NE(anna, bode);
    EXPECT_FALSE(idle->PlanColor.isValid());
    EXPECT_EQ(RowsOf("legend"), (QStringList{"All", employee->LastName, "Bode"}));

    board->Show(employees, infos);
    EXPECT_EQ(employee->PlanColor, anna);
    EXPECT_EQ(bert->PlanColor, bode);
    auto* map = Find<MapView>("map");
    ClickRow("legend", "All");
    ASSERT_TRUE(Eventually([&] { return map->RouteCount() == 2; }));
    SaveScreenshot(&window, "board-map-all");
    ClickRow("legend", "Bode");
    ASSERT_TRUE(Eventually([&] { return map->RouteCount() == 1; }));

    // One stop makes no route: the map shows the town around it.
    infos.resize(1);
    board->Show(employees, infos);
    ClickRow("legend", employee->LastName);
    // Nothing is going to appear that could be waited for, so the pending events are worked off
    // before the zero is checked.
    SettleWidgets();
    EXPECT_EQ(map->RouteCount(), 0);
    EXPECT_EQ(map->Viewport().zoom, 10);
    EXPECT_NEAR(map->Viewport().centre.lat, infos[0].orderItem->CustomerLat, 1e-9);
}

TEST_F(MapsTest, TheBoardsMapLeavesOutStopsWithoutAPosition)
{
    const auto lost = Add<KorvaneOrders>({{&KorvaneOrders::OrderNumber, "X"}});
    // X has no position, and the stops are not in the order of their times.
    const std::vector infos{Planned(AddOrder("B", 3), Thursday.AddHours(4)), Planned(lost, Thursday.AddHours(2)),
                            Planned(AddOrder("A", 1), Thursday)};
    board->Show({Add<KorvaneEmployee>(), employee}, infos);
    EXPECT_TRUE(AnswerMessage().contains("Koordinaten"));
    auto* map = Find<MapView>("map");
    EXPECT_EQ(RowsOf("legend"), (QStringList{"All", "Albers"}));
    // The middle between A at 52,18 and B at 51,98. Had X counted with its 0, the centre would lie
    // far to the south.
    EXPECT_NEAR(map->Viewport().centre.lat, Home.lat - 0.2, 1e-9);

    DoubleClickRow("legend", "Albers");
    // The message lists the stops by time, X included with zeros between A at 08:00 and B at
    // 12:00.
    EXPECT_EQ(AnswerMessage().simplified(), "A 52,18 - 07,49 X 00 - 00 B 51,98 - 07,59");
    ASSERT_TRUE(Eventually([&] { return map->RouteCount() == 1; }));
    // Less exact than before, as the view now follows the drawn route.
    EXPECT_NEAR(map->Viewport().centre.lat, Home.lat - 0.2, 0.01);
    SaveScreenshot(&window, "board-map");

    const auto customer = Add<KorvaneCustomer>({{&KorvaneCustomer::Zip, "28195"}, {&KorvaneCustomer::City, "Bremen"}});
    // The order still has no position of its own; the one found for its customer's postcode and
    // town is stored with the customer.
    lost->CustomerId = customer->Id;
    Await(board->SetOrderLocation(lost));
    Await(board->SetOrderLocation(lost));
    board->SetEmployeeLocation(employee->Id);
    EXPECT_EQ(Marks(map), "xx-");
    EXPECT_NEAR(Stored(customer)->Lat, 53.07, 0.05);
}

} // namespace
} // namespace korvane
