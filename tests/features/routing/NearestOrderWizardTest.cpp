/*
 * Takes the wizard from its search through ticking and routing to the result it hands back. The
 * server's answers are canned for two time limits, the gap's own and twice that, so the tests know
 * which orders are listed. Open() starts the wizard and waits for the search; Calculate() must
 * follow before OK is enabled, and a later change of the selection, the search or the route
 * disables it again. The chosen route is pending until OK or Abort is clicked.
 */
#include "features/routing/NearestOrderWizard.h"

#include "RoutingTest.h"
#include "support/FakeMapServer.h"

namespace korvane {
namespace {

class NearestOrderWizardTest : public RoutingTest
{
protected:
    /// A and C fit into the time; twice the time adds B. The server calls C the nearest.
    NearestOrderWizardTest()
    {
        const auto row = [](const KorvaneOrdersPtr& order, const QString& distance) {
            return QString("<order Id=\"%1\" Distance=\"%2\"/>").arg(order->Id).arg(distance);
        };
        // Order 999 was never added and has no distance; the list must leave it out.
        const QString fitting = row(AddOrder("A", 1), "12.5") + row(AddOrder("C", 3), "9.75") + "<order Id=\"999\"/>";
        const QString wider = row(AddOrder("B", 2), "1") + fitting;
        AnswerFor(180, "<orders>" + fitting + "</orders>");
        AnswerFor(360, "<orders>" + wider + "</orders>");
    }

    // The limit is matched with its quotes, so it has to be the attribute's whole value. The text
    // is captured by value because the server keeps the condition for later requests.
    void AnswerFor(int minutes, const QString& answer)
    {
        const QString limit = QString("MAXMINUTES=\"%1\"").arg(minutes);
        server.AnswerWith([limit](const auto& request) { return request.xml.contains(limit); }, answer);
    }

    Task<std::optional<ChosenRoute>> Open()
    {
        // 180 minutes is the first limit answered in the constructor; 360 is its double.
        const NearestOrderRequest gap{
            .MaxMinutes = 180, .City = "Rheine", .EarliestDate = Thursday, .Lat = 52.2, .Lng = 7.4};
        auto chosen = NearestOrderWizard::Choose(&window, employee, gap, true);
        WaitForMessage("Bitte wählen Sie einen Auftrag aus");
        return chosen;
    }

    static void WaitForMessage(const QString& text)
    {
        ASSERT_TRUE(Eventually([&] { return TextOf("TextBlockSelectOrder").contains(text); }));
    }

    static void Calculate()
    {
        Click("ButtonCalculateRoute");
        WaitForMessage("Die Route ist berechnet");
    }

    static void Toggle(const QString& number)
    {
        // The click makes the row current but does not tick it. Space acts on the current cell, so
        // the current index moves to column 0, where the tick box is, first.
        ClickRow("listview", "Kunde " + number);
        auto* list = Find<QAbstractItemView>("listview");
        list->setCurrentIndex(list->currentIndex().siblingAtColumn(0));
        Press(Qt::Key_Space);
    }

    static bool CanPlan() { return FindVisible("ButtonOK")->isEnabled(); }

    /// The number that the list shows for an order.
    static QString NumberOf(const QString& number)
    {
        // A listed but unnumbered order gives an empty text, so a missing row has to give another
        // one.
        for (const QString& row : RowsOf("listview")) {
            if (row.contains("Kunde " + number))
                return row.section(" | ", 0, 0);
        }
        return "not listed";
    }

    TestWindow window;
};

TEST_F(NearestOrderWizardTest, HandsBackTheTickedOrdersInDrivingOrder)
{
    const auto chosen = Open();
    // C at 9.75 precedes A at 12.5. B comes last in spite of its distance of 1, since it was found
    // in the wider search.
    EXPECT_EQ(RowsOf("listview"),
              (QStringList{"1 | C | Kunde C | Münster | 1:00 | 9,8", "2 | A | Kunde A | Münster | 1:00 | 12,5",
                           "3 | B | Kunde B | Münster | 1:00 | 1,0"}));
    Toggle("B");
    // B joins A and C, which the search had ticked: three orders of one hour.
    EXPECT_EQ(TextOf("TimeSelection"), "3 h, 00 min");
    Calculate();
    EXPECT_TRUE(TextOf("TimeRoute").startsWith("3 h"));
    SaveScreenshot(&window, "wizard");
    Click("CheckOvernightStay");
    Click("ButtonOK");

    const ChosenRoute route = Await(chosen).value();
    // The list had C first; the route puts the orders in driving order and numbers them anew from
    // 1.
    EXPECT_EQ(NumbersOf(route.Orders), (QStringList{"A", "B", "C"}));
    EXPECT_EQ(route.Orders.back()->Sequence, 3);
    EXPECT_EQ(route.From, Home);
    EXPECT_EQ(route.Start, Thursday);
    EXPECT_TRUE(route.OvernightStay);
}

TEST_F(NearestOrderWizardTest, AnOrderTickedAgainComesAfterEveryNumberGiven)
{
    const auto chosen = Open();
    // The search numbered C, A and B from 1 to 3, the counter standing at 4.
    const std::vector<std::pair<std::function<void()>, QStringList>> steps{
        {[] { Toggle("A"); }, {"1", "", "3"}},        {[] { Toggle("A"); }, {"1", "5", "3"}},
        {[] { Toggle("B"); }, {"1", "5", "3"}}, // it kept its number when the search listed it unticked
        {[] { Click("CheckBoxAll"); }, {"", "", ""}}, {[] { Toggle("C"); }, {"1", "", ""}},
        {[] { Click("CheckBoxAll"); }, {"", "", ""}}, {[] { Toggle("A"); }, {"", "", ""}},
        {[] { Toggle("A"); }, {"", "2", ""}},
    };
    for (const auto& [step, numbers] : steps) {
        step();
        EXPECT_EQ((QStringList{NumberOf("C"), NumberOf("A"), NumberOf("B")}), numbers);
    }
    Click("ButtonAbort");
    EXPECT_FALSE(Await(chosen));
}

TEST_F(NearestOrderWizardTest, KeepsTheOrderOfTickingWhenAskedTo)
{
    const auto chosen = Open();
    // C loses its 1, B is ticked with its 3, and C comes back with 5. With A at 2 this makes A, B,
    // C.
    for (const char* number : {"C", "B", "C"})
        Toggle(number);
    Click("CheckSupressOptimisation");
    // Starting from home is the default; the click turns it off, so the route begins at the gap's
    // 52.2, 7.4.
    Click("CheckStartFromHome");
    Calculate();
    Type("TextBoxStreet", "Emsstraße 1"); // not searched for: the orders are still those near the old start point
    Click("ButtonOK");

    const ChosenRoute route = Await(chosen).value();
    EXPECT_EQ(NumbersOf(route.Orders), (QStringList{"A", "B", "C"}));
    EXPECT_EQ(route.From, (Position{52.2, 7.4}));
}

TEST_F(NearestOrderWizardTest, NeverHandsBackAnOutdatedRoute)
{
    const auto chosen = Open();
    auto* map = Find<MapView>("Map");
    // Four ways to outdate a route: another selection, a right click on a pin, a new search and a
    // calculation that fails.
    const std::vector<std::function<void()>> changes{[] { Click("CheckBoxAll"); },
                                                     [&] { ClickPin(map, 0, Qt::RightButton); },
                                                     [] {
                                                         Click("ButtonSearch");
                                                         WaitForMessage("Bitte wählen Sie einen Auftrag aus");
                                                     },
                                                     [] {
                                                         // Lives for this step alone, so the failure is over
                                                         // when the lambda returns.
                                                         FakeMapServer router(MapService::Routing);
                                                         router.Answer(500, "");
                                                         Click("ButtonCalculateRoute");
                                                         WaitForMessage("nicht erreichbar");
                                                     }};
    for (const auto& change : changes) {
        // A fresh route before each change, so that the disabled button can be put down to that
        // change.
        Calculate();
        EXPECT_TRUE(CanPlan());
        change();
        EXPECT_FALSE(CanPlan());
        EXPECT_EQ(map->RouteCount(), 0);
    }

    // Also a single order left ticked waits for its route, which the estimate gives once the failing router is gone.
    LocalSettings::Set(MapService::Routing.SettingKey(), QString());
    Toggle("A");
    EXPECT_FALSE(CanPlan());
    Calculate();
    EXPECT_TRUE(CanPlan());
    Click("ButtonOK");
    // The repeated search had ticked A and C; A was unticked just now.
    EXPECT_EQ(NumbersOf(Await(chosen)->Orders), QStringList{"C"});
}

TEST_F(NearestOrderWizardTest, SearchesFromATypedAddressOrSaysWhyNot)
{
    const auto chosen = Open();
    Type("TextBoxCity", "Nirgendwo");
    Click("ButtonSearch");
    WaitForMessage("Startpunkt konnte nicht identifiziert werden");
    // A start point that cannot be found leaves the earlier list standing.
    EXPECT_EQ(RowsOf("listview").size(), 3);

    // Drops the constructor's answers, so that the cut-off XML below is what both searches get. It
    // counts as finding no order.
    server.Behave();
    AnswerFor(180, "<orders");
    AnswerFor(360, "<orders");
    Type("TextBoxCity", "Bremen");
    Click("ButtonSearch");
    WaitForMessage("kein passender Auftrag vorhanden");
    // The typed town was located even though no order was found near it.
    EXPECT_TRUE(TextOf("coordinates").contains("53,0"));

    Click("ButtonAbort");
    EXPECT_FALSE(Await(chosen));
}

} // namespace
} // namespace korvane
