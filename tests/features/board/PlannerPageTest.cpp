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

#include "ui/DateInput.h"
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
    for (size_t a = 0; a < controls.size(); ++a)
        for (size_t b = a + 1; b < controls.size(); ++b)
            EXPECT_FALSE(controls[a].intersects(controls[b])) << a << " " << b;
    struct Period
    {
        QString name;
        int index;
    };
    for (const auto& [name, index] : {Period{"board-day", 0}, Period{"board-week", 4}, Period{"board-4weeks", 7}}) {
        Find<QComboBox>("comboPeriod")->setCurrentIndex(index);
        EXPECT_TRUE(Eventually(
            [&] { return board->View()->Scale().Days() == GantGrid::PeriodDays[index] && !board->IsLoading(); }));
        SaveScreenshot(page, name);
    }
    // A rebuild keeps the rows where the user has scrolled them.
    QScrollBar* scroll = board->View()->verticalScrollBar();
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
    const AutoAnswer answers;
    // Not every employee has what the order needs; the board says so and plans nothing.
    const int employeeId = DropOnTheFirstRowThatTakesIt(board, order, NextWorkday().AddHours(9), answers);
    ASSERT_NE(employeeId, 0) << answers.messages.join("\n").toStdString();
    const auto items = Await(Table::Select<KorvaneOrderItem>(Where(&KorvaneOrderItem::OrderId, order->Id)));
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
    const auto orderFieldOfReload = [&](int index) {
        columns->setCurrentIndex(index);
        server.ClearRequests();
        Click(page->Orders()->findChild<QWidget*>("RefreshButton"));
        EXPECT_TRUE(Eventually([&] { return !server.Requests(Command("QUERY", "KorvaneOrders")).isEmpty(); }));
        const QString xml = server.Requests(Command("QUERY", "KorvaneOrders")).at(0).xml;
        return xml.section("<ORDERFIELD>", 1).section("</ORDERFIELD>", 0, 0);
    };
    EXPECT_EQ(orderFieldOfReload(columns->findData("ShortDescription")), "SHORTDESCRIPTION");
    EXPECT_TRUE(Eventually([&] { return !page->OriginalCollection().empty(); }));
    // "everywhere" sorts by nothing in particular.
    EXPECT_EQ(orderFieldOfReload(0), "");
}

TEST_F(PlannerPageTest, AChosenSuggestionIsPlannedAtItsOwnStart)
{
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
    const QStringList cells = rows.back().split(" | ");
    DoubleClickRow("Order2EmployeeSuggestion", cells[0]);
    EXPECT_TRUE(Eventually(
        [&] { return !Await(Table::Select<KorvaneOrderItem>(Where(&KorvaneOrderItem::OrderId, order->Id))).empty(); }));
    const auto item = Await(Table::Select<KorvaneOrderItem>(Where(&KorvaneOrderItem::OrderId, order->Id))).at(0);
    const auto employee = Await(Table::Get<KorvaneEmployee>(item->EmployeeId));
    EXPECT_EQ(employee->FirstName + " " + employee->LastName, cells[0]);
    EXPECT_EQ(item->StartDateTime.ToString(u"dd.MM.yy HH:mm"), cells[1]);
}

TEST_F(PlannerPageTest, TheRefreshToggleHoldsTheListsAndTheBoardUntilItIsSwitchedOff)
{
    OrderPlannerPage* page = OpenBoard(client);
    Click("togglebuttonTimer");
    EXPECT_FALSE(page->Board()->isEnabled());
    EXPECT_FALSE(page->Orders()->isEnabled());
    Click("togglebuttonTimer");
    EXPECT_TRUE(Eventually([&] { return page->Board()->isEnabled() && page->Orders()->isEnabled(); }));
}

} // namespace
} // namespace korvane
