#include "RowMenuTest.h"
#include "features/board/BoardPrompts.h"
#include "features/board/TeamPanels.h"
#include "store/Generell.h"
#include "store/tables/staff/KorvaneQualification2Employee.h"

#include <QLineEdit>

namespace korvane::board {
namespace {

/// Chooses the menu entry that asks for a team, and ticks the first employee offered while the range is free for all.
void ChooseTheFirstAsTeamMate(const QString& entry)
{
    ChooseMenu(entry);
    WaitForWidget("MultiEmployeeSelection");
    EXPECT_TRUE(Eventually([] { return Find<QLabel>("TextBlockAvailable")->text() == "Bereich ist verfügbar"; }));
    auto* list = Find<QAbstractItemView>("ListViewEmployees");
    list->model()->setData(list->model()->index(0, 0), Qt::Checked, Qt::CheckStateRole);
    SettleWidgets();
}

TEST_F(RowMenuTest, AGapIsFilledForATeamWithTheBestOrders)
{
    const auto first = AddOrder(12.5, 120, {{&O::GeoVerified, 1}});
    const auto second = AddOrder(25, 60, {{&O::GeoVerified, 1}});
    // Bert is busy on Tuesday, when Anna is free.
    DropOn(bert, AddOrder(12.5, 60), At(1, 9));
    Await(board->CreateGrid());
    Settle();

    OpenMenuAt(0.02);
    SaveScreenshot(QApplication::activePopupWidget(), "board-row-menu-team");
    ChooseTheFirstAsTeamMate("board_find_multi");
    EXPECT_EQ(Find<QLabel>("TextBlockAvailable")->text(), "Bereich ist nicht verfügbar");
    EXPECT_FALSE(Find<QWidget>("ButtonRun")->isEnabled());
    // Only Monday: free for both, and counted again at once.
    Fill("DatePickerAvailEnd", "08.01.2030");
    SettleWidgets();
    EXPECT_EQ(Find<QLabel>("TextBlockAvailable")->text(), "Bereich ist verfügbar");
    EXPECT_EQ(Find<QPushButton>("ButtonRun")->text(), "Auftrag zuweisen (2)");
    // A begin after the end takes its date back.
    Fill("DatePickerAvailBegin", "09.01.2030");
    SettleWidgets();
    EXPECT_EQ(TextOf("DatePickerAvailBegin"), "07.01.2030");
    EXPECT_EQ(TextOf("DatePickerAvailEnd"), "08.01.2030");
    SaveScreenshot(board, "board-team-selection");
    Click("ButtonRun");

    EXPECT_TRUE(Eventually([&] { return All<KorvaneOrderItem>(Where(&KorvaneOrderItem::IsSubItem, true)).size() == 2; },
                           std::chrono::seconds(10)));
    Settle();
    for (const auto& order : {first, second}) {
        const auto items = All<KorvaneOrderItem>(Where(&KorvaneOrderItem::OrderId, order->Id), "Id");
        ASSERT_EQ(items.size(), 2);
        EXPECT_EQ(items[0]->EmployeeId, anna->Id);
        EXPECT_EQ(items[1]->EmployeeId, bert->Id);
        EXPECT_EQ(Stored(order)->TimeNeeded, order->TimeNeeded);
    }
    SaveScreenshot(board, "board-team-filled");
}

TEST_F(RowMenuTest, TheBestOrdersAreOfferedOneAfterTheOther)
{
    AddOrder(12.5, 60, {{&O::GeoVerified, 1}, {&O::OrderNumber, "B-1"}});
    AddOrder(25, 60, {{&O::GeoVerified, 1}, {&O::OrderNumber, "B-2"}});
    OpenMenuAt(0.02);
    ChooseMenu("board_find_nextOrder");
    WaitForWidget("SelectBestOrder");
    EXPECT_EQ(RowsOf("listview").size(), 2);
    SaveScreenshot(board, "board-best-orders");
    Click("ButtonOK");
    EXPECT_TRUE(Eventually([&] { return All<KorvaneOrderItem>().size() == 1; }));
    EXPECT_TRUE(Eventually([] { return FindVisible("SelectBestOrder") && RowsOf("listview").size() == 1; }));
    Click("ButtonOKEnd");
    EXPECT_TRUE(Eventually([&] { return All<KorvaneOrderItem>().size() == 2; }));
    Settle();
    EXPECT_FALSE(FindVisible("SelectBestOrder"));
}

TEST_F(RowMenuTest, AGapIsFilledForATeamWithTheNearestOrders)
{
    const auto near = AddOrder(12.5, 120, {{&O::OrderNumber, "N-1"}});
    const auto further = AddOrder(25, 60, {{&O::OrderNumber, "N-2"}});
    OpenMenuAt(0.02);
    ChooseTheFirstAsTeamMate("board_find_nearestOrder_multi");
    Click("ButtonRun");
    WaitForWidget("SelectNearestOrder");
    EXPECT_TRUE(Eventually([] { return RowsOf("listview").size() == 2; }));
    SaveScreenshot(board, "board-nearest-orders");
    // Without an address the known position can still be searched from.
    EXPECT_TRUE(Find<QWidget>("ButtonSearch")->isEnabled());
    EXPECT_TRUE(RowsOf("listview").at(0).startsWith("N-1"));
    Click("ButtonOK");
    EXPECT_TRUE(Eventually([&] { return All<KorvaneOrderItem>().size() == 2; }));
    // The next search begins at the order just planned.
    EXPECT_TRUE(Eventually([] { return RowsOf("listview").size() == 1; }));
    EXPECT_EQ(TextOf("TextBoxStreet"), "");
    Click("ButtonOKEnd");
    EXPECT_TRUE(Eventually([&] { return All<KorvaneOrderItem>().size() == 4 && History().size() == 2; }));
    Settle();
    // That was the last one: the fill has ended.
    EXPECT_FALSE(FindVisible("SelectNearestOrder"));
    const auto first = All<KorvaneOrderItem>(Where(&KorvaneOrderItem::OrderId, near->Id), "Id");
    const auto second = All<KorvaneOrderItem>(Where(&KorvaneOrderItem::OrderId, further->Id), "Id");
    ASSERT_EQ(first.size(), 2);
    ASSERT_EQ(second.size(), 2);
    EXPECT_EQ(first[1]->EmployeeId, bert->Id);
    EXPECT_TRUE(first[1]->IsSubItem);
    EXPECT_GE(second[0]->StartDateTime, first[0]->StartDateTime);
    EXPECT_EQ(first[0]->SubItem_TimeNeeded, 60);
    EXPECT_EQ(Stored(near)->TimeNeeded, 120);
    EXPECT_THAT(History(), testing::ElementsAre("PLANNED eingeplant", "PLANNED eingeplant"));
    SaveScreenshot(board, "board-nearest-team-filled");
}

TEST_F(RowMenuTest, ATypedStartAddressIsLookedUpBeforeTheSearch)
{
    AddOrder(12.5, 60, {{&O::OrderNumber, "N-1"}});
    anna->City = "Siegen";
    OpenMenuAt(0.02);
    ChooseMenu("board_find_nearestOrder");
    WaitForWidget("SelectNearestOrder");
    EXPECT_TRUE(Eventually([] { return RowsOf("listview").size() == 1; }));
    EXPECT_EQ(TextOf("RunLat"), "51,000");
    EXPECT_EQ(TextOf("TextBoxCity"), "Siegen");
    EXPECT_EQ(TextOf("TextBoxCountry"), "Deutschland");

    Fill("TextBoxCity", "Nirgendwohausen");
    EXPECT_EQ(TextOf("RunLat"), "0,000");
    Click("ButtonSearch");
    EXPECT_TRUE(
        Eventually([] { return TextOf("TextBlockSelectOrder") == "Startpunkt konnte nicht identifiziert werden"; }));

    Fill("TextBoxCity", "Köln");
    Click("ButtonSearch");
    EXPECT_TRUE(Eventually([] { return TextOf("RunLat").startsWith("50,9"); }));
    SaveScreenshot(board, "board-nearest-address");
    // Typing inside a box keeps the cursor where it is.
    auto* city = Find<QLineEdit>("TextBoxCity");
    city->setFocus();
    city->setCursorPosition(0);
    QTest::keyClicks(city, "Bad ");
    EXPECT_EQ(city->text(), "Bad Köln");
    EXPECT_EQ(TextOf("RunLat"), "0,000");
    // Street, postcode and town all empty: there is nothing to look up.
    for (const char* box : {"TextBoxStreet", "TextBoxZip", "TextBoxCity"})
        Fill(box, "");
    EXPECT_FALSE(Find<QWidget>("ButtonSearch")->isEnabled());
}

TEST_F(RowMenuTest, RatedByDistanceTheFillIsReviewedAsATour)
{
    AddOrder(12.5, 60, {{&O::GeoVerified, 1}, {&O::OrderNumber, "T-1"}});
    AddOrder(25, 60, {{&O::GeoVerified, 1}, {&O::OrderNumber, "T-2"}});
    Generell::KorvaneSettings->RatingUseOnlyDistance = true;
    OpenMenuAt(0.02);
    ChooseMenu("board_fill_empty_time");
    WaitForWidget("btnOkRelease");
    EXPECT_TRUE(Eventually([] { return RowsOf("listview").size() == 2; }));
    SaveScreenshot(TopDialog(), "board-fill-tour");
    Click("btnOkRelease");
    // Both planned where the engine put them, and released at once.
    EXPECT_TRUE(Eventually([&] {
        const auto orders = All<O>();
        return std::ranges::all_of(orders, [](const KorvaneOrdersPtr& o) { return o->OrderState == Released; });
    }));
    EXPECT_EQ(All<KorvaneOrderItem>().size(), 2);
    EXPECT_TRUE(Eventually([&] { return board->View()->RowOf(anna->Id)->bars.size() == 2; }));
}

TEST_F(RowMenuTest, TheAutomaticFillShowsTheDayItSearches)
{
    AddOrder(12.5, 60, {{&O::GeoVerified, 1}});
    server.Hold(Nth(1, Command("QUERY", "KorvaneOrders")));
    OpenMenuAt(0.25);
    ChooseMenu("board_fill_empty_time");
    ASSERT_TRUE(Eventually([&] { return server.HeldCount() == 1; }));
    SettleWidgets();
    EXPECT_EQ(TextOf("progressText"), "Datum: 08.01.30"); // the tapped Tuesday
    server.Release();
    EXPECT_TRUE(Eventually([&] { return All<KorvaneOrderItem>().size() == 1; }));
    Settle();
    EXPECT_TRUE(Eventually([] { return !TopDialog(); }));
}

TEST_F(RowMenuTest, ARouteIsPlannedInItsOrder)
{
    AddOrder(12.5, 60, {{&O::OrderNumber, "R-1"}, {&O::CustomerName, "Kunde 1"}});
    AddOrder(25, 60, {{&O::OrderNumber, "R-2"}, {&O::CustomerName, "Kunde 2"}});
    OpenMenuAt(0.02);
    ChooseMenu("createroute");
    ASSERT_TRUE(
        Eventually([] { return TextOf("TextBlockSelectOrder").contains("Bitte wählen Sie einen Auftrag aus"); }));
    Click("ButtonCalculateRoute");
    ASSERT_TRUE(Eventually([] { return TextOf("TextBlockSelectOrder").contains("Die Route ist berechnet"); }));
    SaveScreenshot(&window, "board-route-wizard");
    Click("ButtonOK");
    // The second order follows the first, which then drives on instead of going home.
    EXPECT_TRUE(Eventually([&] {
        const auto items = All<KorvaneOrderItem>({}, "StartDateTime");
        return items.size() == 2 && items[1]->PreviousOrderItemId == items[0]->Id && items[0]->SupressHomeRide;
    }));
    Settle();
    SaveScreenshot(board, "board-route-planned");
}

/// Right-click, "Route erstellen", the ticked orders routed and planned.
class RouteTest : public RowMenuTest
{
public:
    void PlanTheRoute(double share, const QStringList& alsoTicked = {})
    {
        Await(board->SetDate(Monday)); // with the items planned meanwhile
        Settle();
        OpenMenuAt(share);
        ChooseMenu("createroute");
        ASSERT_TRUE(
            Eventually([] { return TextOf("TextBlockSelectOrder").contains("Bitte wählen Sie einen Auftrag aus"); }));
        listed = RowsOf("listview");
        auto* list = Find<QAbstractItemView>("listview");
        for (const QString& number : alsoTicked) {
            for (int row = 0; row < list->model()->rowCount(); ++row) {
                if (list->model()->index(row, 1).data().toString() == number)
                    list->model()->setData(list->model()->index(row, 0), Qt::Checked, Qt::CheckStateRole);
            }
        }
        SettleWidgets();
        for (int row = 0; row < list->model()->rowCount(); ++row) {
            if (list->model()->index(row, 0).data(Qt::CheckStateRole) == Qt::Checked)
                ticked << list->model()->index(row, 1).data().toString();
        }
        ticked.sort();
        Click("ButtonCalculateRoute");
        ASSERT_TRUE(Eventually([] { return TextOf("TextBlockSelectOrder").contains("Die Route ist berechnet"); }));
        Click("ButtonOK");
        ASSERT_TRUE(Eventually([] { return !FindVisible("nearestOrderWizard"); }));
        StoreTest::Settle();
        Settle();
    }

    /// The order numbers that the wizard listed.
    QStringList ListedNumbers() const
    {
        QStringList numbers;
        for (const QString& row : listed)
            numbers << row.section(" | ", 1, 1);
        numbers.sort();
        return numbers;
    }

    /// Anna's items as the server has them, in time order, each "number start-end".
    QStringList AnnasItems() const
    {
        QStringList lines;
        for (const auto& item : All<I>(Where(&I::EmployeeId, anna->Id), "StartDateTime"))
            lines << Stored<O>(item->OrderId)->OrderNumber + " " + StoredTimes(item);
        return lines;
    }

    QStringList listed;
    /// The order numbers ticked when the route was calculated.
    QStringList ticked;
};

TEST_F(RouteTest, ThreeTickedOrdersArePlannedOneBehindTheOtherFromTheEndOfTheOneBefore)
{
    // An earlier visit on Monday morning; the route fills the free time after it.
    const KorvaneOrderItemPtr visit = DropOn(anna, AddOrder(12.5, 60, {{&O::OrderNumber, "E-1"}}), At(0, 8));
    Add<KorvaneQualification2Employee>(
        {{&KorvaneQualification2Employee::EmployeeId, anna->Id}, {&KorvaneQualification2Employee::QualificationId, 7}});
    AddOrder(25, 60, {{&O::OrderNumber, "R-1"}, {&O::QualificationId, 7}});
    AddOrder(37.5, 60, {{&O::OrderNumber, "R-2"}});
    AddOrder(50, 60, {{&O::OrderNumber, "R-3"}, {&O::PreferredEmployeeId, anna->Id}});
    // Nearer, but not Anna's: another trade, and one meant for Bert.
    AddOrder(20, 30, {{&O::OrderNumber, "X-1"}, {&O::QualificationId, 8}});
    AddOrder(30, 30, {{&O::OrderNumber, "X-2"}, {&O::PreferredEmployeeId, bert->Id}});

    PlanTheRoute(0.09); // Monday, 11:00
    EXPECT_EQ(ListedNumbers(), (QStringList{"R-1", "R-2", "R-3"}));
    EXPECT_EQ(ticked, (QStringList{"R-1", "R-2", "R-3"}));
    SaveScreenshot(&window, "board-route-of-three-planned");

    // Each from the end of the one before, whose ride home gives way to the drive on.
    EXPECT_EQ(AnnasItems(), (QStringList{"E-1 07. 08:00-09:29", "R-1 07. 09:15-10:29", "R-2 07. 10:30-11:44",
                                         "R-3 07. 11:45-13:59"}));
    const auto items = All<I>(Where(&I::EmployeeId, anna->Id), "StartDateTime");
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(items[0]->Id, visit->Id);
    for (size_t index = 1; index < items.size(); ++index) {
        EXPECT_EQ(items[index]->PreviousOrderItemId, items[index - 1]->Id);
        EXPECT_TRUE(items[index - 1]->SupressHomeRide);
        EXPECT_EQ(Stored<O>(items[index]->OrderId)->OrderState, Planned);
    }
    EXPECT_FALSE(items.back()->SupressHomeRide);
    EXPECT_THAT(prompts->messages, testing::IsEmpty());
    EXPECT_EQ(board->View()->RowOf(anna->Id)->bars.size(), 4u);
}

TEST_F(RouteTest, AnOrderThatFitsNeitherOnItsDayNorTheNextIsSkippedAndNamed)
{
    // Monday's free time ends at 12:00; on Tuesday only 08:00 to 09:00 is free.
    DropOn(anna, AddOrder(12.5, 60, {{&O::OrderNumber, "M-1"}}), At(0, 12));
    DropOn(anna, AddOrder(12.5, 60, {{&O::OrderNumber, "T-1"}}), At(1, 9));
    AddOrder(12.5, 60, {{&O::OrderNumber, "R-1"}});
    AddOrder(25, 60, {{&O::OrderNumber, "R-2"}});
    const auto tooLong = AddOrder(37.5, 120, {{&O::OrderNumber, "L-1"}});

    // Only twice the free time lists the long one, unticked; the dispatcher ticks it all the same. Told in the board's
    // own message once the others are stored.
    board->SetPrompts(BoardPrompts::Make());
    PlanTheRoute(0.02, {"L-1"});
    const Dialog* message = WaitForDialog("L-1");
    EXPECT_EQ(message->Title(), "Route erstellen");
    EXPECT_EQ(board->View()->RowOf(anna->Id)->bars.size(), 4u); // the message stands over what was planned
    SaveScreenshot(&window, "board-route-not-planned");
    EXPECT_EQ(AnswerMessage(), "Von der Route nicht eingeplant:\nL-1: weder am Tag der Route noch am Folgetag ab 08:00 "
                               "Platz (Die freie Zeit reicht für den Auftrag nicht aus.)");
    Settle();
    EXPECT_EQ(ListedNumbers(), (QStringList{"L-1", "R-1", "R-2"}));
    EXPECT_EQ(ticked, (QStringList{"L-1", "R-1", "R-2"}));

    EXPECT_EQ(AnnasItems(), (QStringList{"R-1 07. 08:00-09:14", "R-2 07. 09:15-10:29", "M-1 07. 12:00-13:29",
                                         "T-1 08. 09:00-10:29"}));
    EXPECT_EQ(Stored(tooLong)->OrderState, OrderStateId::New);
}

TEST_F(RouteTest, ARefusalStopsTheRouteAndWhatItLeftOutIsNamedAllTheSame)
{
    AddOrder(12.5, 60, {{&O::OrderNumber, "R-1"}});
    AddOrder(25, 60, {{&O::OrderNumber, "R-2"}});
    AddOrder(37.5, 60, {{&O::OrderNumber, "R-3"}});
    const ReportedErrors reported;
    server.Refuse(Nth(2, Command("INSERT", "KorvaneOrderItem")));
    PlanTheRoute(0.02);
    ASSERT_TRUE(Eventually([&] { return !reported.messages.isEmpty(); }));
    EXPECT_THAT(reported.messages.join("\n").toStdString(), testing::HasSubstr("abgelehnt"));
    // Said before the refusal, over the row that shows what was planned before it.
    EXPECT_EQ(prompts->messages, QStringList{"Von der Route nicht eingeplant:\nR-2: das Speichern wurde abgelehnt\n"
                                             "R-3: nach der Ablehnung nicht mehr versucht"});
    Settle();
    EXPECT_EQ(AnnasItems(), QStringList{"R-1 07. 08:00-09:14"});
    EXPECT_EQ(board->View()->RowOf(anna->Id)->bars.size(), 1u);
}

} // namespace
} // namespace korvane::board
