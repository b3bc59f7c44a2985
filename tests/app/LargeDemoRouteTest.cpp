#include "features/board/BoardView.h"
#include "features/board/GantGrid.h"
#include "features/board/OrderPlannerPage.h"
#include "store/OrderStateId.h"
#include "store/tables/orders/KorvaneOrderItem.h"
#include "store/tables/orders/KorvaneOrders.h"
#include "store/tables/staff/KorvaneEmployee.h"
#include "support/DispatcherSteps.h"
#include "support/LargeDemoTest.h"

#include <QMenu>
#include <QRegularExpression>

#include <iostream>

namespace korvane {
namespace {

using Item = KorvaneOrderItem;

class LargeDemoRouteTest : public LargeDemoTest
{
protected:
    /// Right-clicks the employee's row at the first free point from `time` on.
    static void OpenRowMenu(board::GantGrid* board, int employeeId, LocalTime time)
    {
        board::BoardView* view = board->View();
        const QRect row = view->RowRect(employeeId);
        for (int x = row.left(); x < row.right(); ++x) {
            const QPoint point(x, row.top() + 10);
            const auto hit = view->HitAt(point, false);
            if (hit && !hit->bar && hit->time >= time) {
                QTest::mouseClick(view->viewport(), Qt::RightButton, {}, point);
                ASSERT_TRUE(Eventually([] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }));
                return;
            }
        }
        FAIL() << "No free point on the row from " << time.ToString(u"dd.MM. HH:mm").toStdString();
    }
};

TEST_F(LargeDemoRouteTest, ARouteOfThreeOrdersOnAFullDayIsPlannedWholeOneBehindTheOther)
{
    const AutoAnswer answers;
    const LocalTime day = NextWorkday();
    OrderPlannerPage* page = OpenBoard(*client);
    ASSERT_NE(page, nullptr);
    board::GantGrid* board = page->Board();
    board->SetPeriodIndex(0); // the one day, to be read
    Await(board->SetDate(day));
    ASSERT_TRUE(Eventually([&] { return !board->IsLoading(); }));
    SettleWidgets();

    const auto itemsOf = [&](int employeeId) {
        return All<Item>(Where(&Item::EmployeeId, employeeId)
                             .And(&Item::StartDateTime, ">=", day)
                             .And(&Item::StartDateTime, "<", day.AddDays(1)),
                         "StartDateTime");
    };
    // The open wizard's first three ticked orders that fit into the free time together, each with half an hour for
    // its ride and the quarters it begins and ends in; the others unticked. The wizard ticks each order that fits
    // alone.
    const auto firstThreeTicked = [] {
        const QRegularExpressionMatch free = QRegularExpression(R"((\d+) h, (\d+) min)").match(TextOf("TimeMax"));
        int minutesLeft = free.captured(1).toInt() * 60 + free.captured(2).toInt();
        QAbstractItemModel* model = Find<QAbstractItemView>("listview")->model();
        std::vector<int> ids;
        for (int row = 0; row < model->rowCount(); ++row) {
            if (model->index(row, 0).data(Qt::CheckStateRole) != Qt::Checked)
                continue;
            const auto order =
                All<KorvaneOrders>(Where(&KorvaneOrders::OrderNumber, model->index(row, 1).data())).at(0);
            if (ids.size() < 3 && order->TimeNeeded + 30 <= minutesLeft) {
                ids.push_back(order->Id);
                minutesLeft -= order->TimeNeeded + 30;
            } else {
                model->setData(model->index(row, 0), Qt::Unchecked, Qt::CheckStateRole);
            }
        }
        SettleWidgets();
        return ids;
    };

    // The first row in view whose day is full until the afternoon, and whose free time after it takes three orders.
    KorvaneEmployeePtr employee;
    Records<Item> before;
    std::vector<int> chosen;
    for (const auto& row : board->View()->Content().rows) {
        before = itemsOf(row.employee->Id);
        if (before.size() < 2 || board->View()->RowRect(row.employee->Id).isEmpty())
            continue;
        OpenRowMenu(board, row.employee->Id, before.back()->EndDateTime);
        ChooseMenu("createroute");
        ASSERT_TRUE(Eventually([] { return TextOf("TextBlockSelectOrder").contains("Bitte wählen Sie"); },
                               std::chrono::seconds(30)));
        chosen = firstThreeTicked();
        if (chosen.size() == 3) {
            employee = row.employee;
            break;
        }
        Click("ButtonAbort");
        ASSERT_TRUE(Eventually([] { return !FindVisible("nearestOrderWizard"); }));
    }
    ASSERT_TRUE(employee);
    Click("ButtonCalculateRoute");
    ASSERT_TRUE(Eventually([] { return TextOf("TextBlockSelectOrder").contains("Die Route ist berechnet"); },
                           std::chrono::seconds(30)));
    SaveScreenshot(client->shell.get(), "large-route-wizard");
    Click("ButtonOK");
    ASSERT_TRUE(Eventually([] { return !FindVisible("nearestOrderWizard"); }));
    StoreTest::Settle();
    ASSERT_TRUE(Eventually([&] { return !board->IsLoading(); }));
    SettleWidgets();
    SaveScreenshot(client->shell.get(), "large-route-planned");

    // All three on that day, each from the end of the one before, after the visits that were there.
    const auto after = itemsOf(employee->Id);
    ASSERT_EQ(after.size(), before.size() + 3) << answers.messages.join("\n").toStdString();
    std::vector<int> planned;
    for (size_t index = before.size(); index < after.size(); ++index) {
        planned.push_back(after[index]->OrderId);
        EXPECT_EQ(after[index]->PreviousOrderItemId, after[index - 1]->Id);
        if (index > before.size())
            EXPECT_EQ(after[index]->StartDateTime, after[index - 1]->EndDateTime.AddMinutes(1));
        EXPECT_EQ(Stored<KorvaneOrders>(after[index]->OrderId)->OrderState, OrderStateId::Planned);
    }
    std::ranges::sort(planned);
    std::ranges::sort(chosen);
    EXPECT_EQ(planned, chosen);
    // The order list's own note on its 1000 rows aside, nothing was said.
    for (const QString& message : answers.messages)
        EXPECT_TRUE(message.contains("Angezeigt werden nur die ersten 1000")) << message.toStdString();
}

} // namespace
} // namespace korvane
