/*
 * Checks the planner page as a whole: the board over several periods, planning an order by drop or
 * by suggestion, and how the order and employee lists search, sort and filter. The tests work on
 * the widgets and compare them with what the store holds or with the requests that reached the
 * server. Since the page reloads in the background, changes are followed by waits for both the new
 * content and the end of loading. Settings that limit loading have to be written before the page
 * is opened.
 */
#include "controls/list/ListView4Selection.h"
#include "controls/list/OrderDrag.h"
#include "features/board/BoardView.h"
#include "features/board/GantGrid.h"
#include "features/board/OrderPlannerPage.h"
#include "store/Generell.h"
#include "store/OrderStateId.h"
#include "store/tables/orders/KorvaneOrderItem.h"
#include "store/tables/orders/KorvaneOrders.h"
#include "store/tables/staff/KorvaneEmployee.h"
#include "store/tables/system/KorvaneSettings.h"
#include "support/DispatcherSteps.h"
#include "support/Testing.h"
#include "support/WindowTest.h"

#include "planning/calendar/KW.h"
#include "ui/DateInput.h"
#include "ui/EmptyState.h"

#include <QComboBox>
#include <QScrollBar>
#include <QToolButton>

namespace korvane {
namespace {

using board::BoardView;
using board::GantGrid;

class PlannerPageTest : public WindowTest
{
public:
    // Adds up the bars of all rows: rows with 2, 0 and 3 bars give 5. An empty board gives 0.
    static size_t BarCount(const BoardView* view)
    {
        size_t count = 0;
        for (const auto& row : view->Content().rows)
            count += row.bars.size();
        return count;
    }
};

TEST_F(PlannerPageTest, ShowsTheDemoPlanOverADayAWeekAndFourWeeks)
{
    OrderPlannerPage* page = OpenBoard(client);
    GantGrid* board = page->Board();
    EXPECT_GT(BarCount(board->View()), 0u);
    // However narrow the board, no control of the toolbar covers another.
    auto* toolbar = board->findChild<QWidget*>("commandBar");
    std::vector<QRect> controls;
    for (auto* control : toolbar->findChildren<QWidget*>())
        // The calendar button lies inside its date input.
        if (control->isVisible() && !qobject_cast<DateInput*>(control->parentWidget()) &&
            (qobject_cast<QAbstractButton*>(control) || qobject_cast<QComboBox*>(control) ||
             qobject_cast<DateInput*>(control)))
            controls.push_back(QRect(control->mapTo(toolbar, QPoint()), control->size()));
    // Compares each pair once, as b starts behind a. Controls that merely touch pass: one covering
    // x 0 to 9 does not intersect its neighbour starting at 10.
    for (size_t a = 0; a < controls.size(); ++a)
        for (size_t b = a + 1; b < controls.size(); ++b)
            EXPECT_FALSE(controls[a].intersects(controls[b])) << a << " " << b;
    struct Period
    {
        QString name;
        int index;
    };
    // The index is the position both in the combo box and in GantGrid::PeriodDays, so the two must
    // keep the same order.
    for (const auto& [name, index] :
         {Period{"board-day", 0}, Period{"board-week", 4}, Period{"board-4weeks", 7}, Period{"board-4months", 10}}) {
        Find<QComboBox>("comboPeriod")->setCurrentIndex(index);
        // The scale can already show the new period while its bars are still loading, so both
        // conditions are needed.
        EXPECT_TRUE(Eventually(
            [&] { return board->View()->Scale().Days() == GantGrid::PeriodDays[index] && !board->IsLoading(); }));
        SaveScreenshot(page, name);
        // However narrow the days, the header names every whole week by its number, and no label is left empty.
        const auto labels = board->View()->HeaderLabels();
        const auto& days = board->View()->Scale().Columns();
        // A week takes seven columns, or five when the scale leaves out the nights and with them
        // the weekend.
        const size_t week = board->View()->Scale().ShowNight() ? 7 : 5;
        // Only weeks that fit completely are checked. With 28 columns of full weeks k ends at 21,
        // so a Monday at 21 still counts and one at 24 does not.
        for (size_t k = 0; k + week <= days.size(); ++k) {
            if (days[k].DayOfWeek() != Qt::Monday)
                continue;
            const QString number = QString::number(KW::NumberOfWeek(days[k]));
            EXPECT_TRUE(std::ranges::any_of(
                labels, [&](const auto& label) { return label.date == days[k] && label.text.contains(number); }))
                << name.toStdString() << " " << days[k].ToString(u"d.M.").toStdString();
        }
        for (const auto& label : labels)
            EXPECT_FALSE(label.text.isEmpty()) << name.toStdString() << " " << label.area.width();
    }
    // A rebuild keeps the rows where the user has scrolled them.
    QScrollBar* scroll = board->View()->verticalScrollBar();
    // Without room to scroll, the comparison after the rebuild would be 0 with 0 and prove
    // nothing.
    ASSERT_GT(scroll->maximum(), 0);
    scroll->setValue(scroll->maximum());
    Await(board->CreateGrid());
    EXPECT_EQ(scroll->value(), scroll->maximum());

    Click("workingweek");
    EXPECT_TRUE(Eventually([&] { return !board->View()->Scale().ShowNight() && !board->IsLoading(); }));
    SaveScreenshot(page, "board-4weeks-workingweek");
}

TEST_F(PlannerPageTest, AnOrderDroppedOnARowIsPlannedThere)
{
    OrderPlannerPage* page = OpenBoard(client);
    GantGrid* board = page->Board();
    const auto order =
        Await(Table::SelectFirst<KorvaneOrders>(Where(&KorvaneOrders::OrderState, int(OrderStateId::New))));
    ASSERT_TRUE(order);
    // In place before the first drop, because a row that refuses the order answers with a message
    // that has to be closed.
    const AutoAnswer answers;
    // Not every employee has what the order needs; the board says so and plans nothing.
    const int employeeId = DropOnTheFirstRowThatTakesIt(board, order, NextWorkday().AddHours(9), answers);
    // An employee id of 0 means that no row took the order; the collected messages then tell why.
    ASSERT_NE(employeeId, 0) << answers.messages.join("\n").toStdString();
    const auto items = Await(Table::Select<KorvaneOrderItem>(Where(&KorvaneOrderItem::OrderId, order->Id)));
    // Exactly one item, so the rows that refused before must not have left anything behind.
    ASSERT_EQ(items.size(), 1u) << answers.messages.join("\n").toStdString();
    EXPECT_EQ(items[0]->EmployeeId, employeeId);
    // The row shows the new bar.
    EXPECT_TRUE(Eventually([&] {
        const auto* row = board->View()->RowOf(employeeId);
        return row && std::ranges::any_of(row->bars, [&](const auto& bar) { return bar.ItemId() == items[0]->Id; });
    }));
}

TEST_F(PlannerPageTest, TheOrderListIsSortedByTheColumnSearchedIn)
{
    OrderPlannerPage* page = OpenBoard(client);
    auto* columns = page->Orders()->findChild<QComboBox*>("comboFilterFields");
    // Reloads the list with the given search column and returns the sort field from the first
    // order query. The two section calls cut out the text between the tags; if the tag is missing,
    // the result is empty as well.
    const auto orderFieldOfReload = [&](int index) {
        columns->setCurrentIndex(index);
        // Cleared after the column is set, so that the request read below is the one made by the
        // reload.
        server.ClearRequests();
        Click(page->Orders()->findChild<QWidget*>("RefreshButton"));
        EXPECT_TRUE(Eventually([&] { return !server.Requests(Command("QUERY", "KorvaneOrders")).isEmpty(); }));
        const QString xml = server.Requests(Command("QUERY", "KorvaneOrders")).at(0).xml;
        return xml.section("<ORDERFIELD>", 1).section("</ORDERFIELD>", 0, 0);
    };
    EXPECT_EQ(orderFieldOfReload(columns->findData("ShortDescription")), "SHORTDESCRIPTION");
    // The first reload has to be through before the next one starts, or its query could be taken
    // for the second.
    EXPECT_TRUE(Eventually([&] { return !page->OriginalCollection().empty(); }));
    // "everywhere" sorts by nothing in particular.
    EXPECT_EQ(orderFieldOfReload(0), "");
}

TEST_F(PlannerPageTest, SearchesSayWhatTheyWentThroughAndStillNarrowTheListAfterAFilter)
{
    // Fewer orders are loaded than there are, as with the 1,000 of the large demo's 20,000.
    server.Sql("UPDATE KorvaneSettings SET MaxRecords = 5 WHERE Id = 1");
    const AutoAnswer answers;
    OrderPlannerPage* page = OpenBoard(client);
    ListView4Selection* orders = page->Orders();
    EXPECT_TRUE(Eventually([&] { return page->OriginalCollection().size() == 5; }));
    const auto isLoaded = [&](const KorvaneOrdersPtr& order) {
        return std::ranges::any_of(page->OriginalCollection(),
                                   [&](const auto& loaded) { return loaded->Id == order->Id; });
    };
    const auto all = Await(Table::Select<KorvaneOrders>());
    // Any order outside the five loaded ones will do. The search for it must come up empty
    // although the store has it.
    const auto beyond = *std::ranges::find_if(all, [&](const auto& order) { return !isLoaded(order); });
    Type("listViewOrders/autoSuggestBox", beyond->OrderNumber + "\n");
    EXPECT_TRUE(Eventually([&] { return orders->Items().empty(); }));
    EXPECT_EQ(orders->findChild<EmptyState*>()->Hint(),
              QString("Für „%1“ wurde unter den 5 geladenen Einträgen nichts gefunden; weitere sind nicht geladen. "
                      "Ein Filter lädt alle, auf die er zutrifft.")
                  .arg(beyond->OrderNumber));
    SaveScreenshot(page, "board-search-beyond-the-loaded");

    // A filter loads every order of its town; the search box still narrows them to the one searched for.
    const QString town = server.Value("SELECT CustomerCity FROM KorvaneOrders GROUP BY CustomerCity "
                                      "HAVING count(*) > 1 ORDER BY count(*) DESC LIMIT 1");
    const QString number =
        server.Value(QString("SELECT OrderNumber FROM KorvaneOrders WHERE CustomerCity = '%1' LIMIT 1").arg(town));
    // The search is entered before the filter, as it must survive the reload that the filter
    // causes.
    Type("listViewOrders/autoSuggestBox", number + "\n");
    Click("listViewOrders/btnFilter");
    Choose("listviewFilterRows/row0/comboFields", KorvaneOrders::StaticInfo().Find("CustomerCity")->Caption());
    Fill("listviewFilterRows/row0/textblockFrom", town);
    Click("btnUse");
    // The size is checked too, since all_of is also true for an empty collection in the middle of
    // a reload.
    EXPECT_TRUE(Eventually([&] {
        const auto& loaded = page->OriginalCollection();
        return loaded.size() > 1 &&
               std::ranges::all_of(loaded, [&](const auto& order) { return order->CustomerCity == town; });
    }));
    QStringList shown;
    for (const TablePtr& order : orders->Items())
        shown << order->FieldText("OrderNumber");
    EXPECT_EQ(shown, QStringList{number});
    EXPECT_EQ(TextOf("listViewOrders/autoSuggestBox"), number);

    // The box emptied while the orders are read again: they come as it stands then, all of them.
    server.Hold(Nth(1, Command("QUERY", "KorvaneOrders")));
    orders->Refresh();
    // The box may be emptied only once the query is held; earlier, the reload would start with the
    // empty box and the case would not arise.
    ASSERT_TRUE(Eventually([&] { return server.HeldCount() == 1; }));
    Type("listViewOrders/autoSuggestBox", "");
    server.Release();
    EXPECT_TRUE(Eventually([&] { return server.HeldCount() == 0; }));
    Settle();
    EXPECT_GT(orders->Items().size(), 1);
    EXPECT_EQ(orders->Items().size(), page->OriginalCollection().size());

    // An employee search that finds nobody leaves no board without a word.
    Type("listViewEmployee/autoSuggestBox", "Zyxwv\n");
    EXPECT_TRUE(Eventually([&] { return page->Board()->View()->Content().rows.empty(); }));
    // The pointer is kept so that the same widget can be checked again below, when it has to be
    // hidden.
    const auto* state = page->Board()->findChild<EmptyState*>("boardEmptyState");
    ASSERT_TRUE(state);
    EXPECT_TRUE(state->isVisible());
    EXPECT_EQ(state->Text(), "Kein Mitarbeiter gefunden");
    EXPECT_EQ(state->Hint(), "Für „Zyxwv“ wurde nichts gefunden.");
    SaveScreenshot(page, "board-no-employee-found");
    Type("listViewEmployee/autoSuggestBox", "");
    // Emptying the box does not submit it; Return sends the empty search and brings the employees
    // back.
    Press(Qt::Key_Return);
    EXPECT_TRUE(Eventually([&] { return !page->Board()->View()->Content().rows.empty(); }));
    EXPECT_FALSE(state->isVisible());
}

TEST_F(PlannerPageTest, AChosenSuggestionIsPlannedAtItsOwnStart)
{
    // Cleared before the page opens, so that the suggestions find the day free of earlier plans.
    ClearTheNextWorkday();
    OrderPlannerPage* page = OpenBoard(client);
    const auto order =
        Await(Table::SelectFirst<KorvaneOrders>(Where(&KorvaneOrders::OrderState, int(OrderStateId::New))));
    ASSERT_TRUE(order);
    emit page->Orders()->ListViewItemRightClick(QCursor::pos(), order);
    ChooseMenu("menuAutoPlan");
    WaitForWidget("Order2EmployeeSuggestion");
    const QStringList rows = RowsOf("Order2EmployeeSuggestion");
    ASSERT_GE(rows.size(), 1);
    // The last row, which must not take the start of another. A suggestion plans the whole order, also where the
    // settings want orders dropped on the board planned in parts.
    Generell::KorvaneSettings->DistributionDialog = true;
    // The first cell holds the employee's name, the second the start; both are compared with the
    // stored item below.
    const QStringList cells = rows.back().split(" | ");
    DoubleClickRow("Order2EmployeeSuggestion", cells[0]);
    EXPECT_TRUE(Eventually(
        [&] { return !Await(Table::Select<KorvaneOrderItem>(Where(&KorvaneOrderItem::OrderId, order->Id))).empty(); }));
    const auto item = Await(Table::Select<KorvaneOrderItem>(Where(&KorvaneOrderItem::OrderId, order->Id))).at(0);
    const auto employee = Await(Table::Get<KorvaneEmployee>(item->EmployeeId));
    EXPECT_EQ(employee->FirstName + " " + employee->LastName, cells[0]);
    // The stored start is written in the format of the list, so the comparison is exact to the
    // minute.
    EXPECT_EQ(item->StartDateTime.ToString(u"dd.MM.yy HH:mm"), cells[1]);
}

TEST_F(PlannerPageTest, TheRefreshToggleHoldsTheListsAndTheBoardUntilItIsSwitchedOff)
{
    OrderPlannerPage* page = OpenBoard(client);
    // Both checks follow without a wait, so the click itself has to disable the board and the
    // list. Enabling them again may take a moment and is waited for.
    Click("togglebuttonTimer");
    EXPECT_FALSE(page->Board()->isEnabled());
    EXPECT_FALSE(page->Orders()->isEnabled());
    Click("togglebuttonTimer");
    EXPECT_TRUE(Eventually([&] { return page->Board()->isEnabled() && page->Orders()->isEnabled(); }));
}

} // namespace
} // namespace korvane
