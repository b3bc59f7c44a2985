#include "controls/list/OrderDrag.h"
#include "core/Format.h"
#include "features/board/BoardView.h"
#include "features/board/GantGrid.h"
#include "features/board/OrderPlannerPage.h"
#include "store/Generell.h"
#include "store/OrderStateId.h"
#include "store/tables/orders/KorvaneOrders.h"
#include "store/tables/staff/KorvaneEmployee.h"
#include "store/tables/staff/KorvaneQualification2Employee.h"
#include "support/DispatcherSteps.h"
#include "support/LargeDemoTest.h"

#include <QMimeData>

namespace korvane {
namespace {

using O = KorvaneOrders;

/// What the dispatcher is refused over the large demo company, and what it is told why.
using LargeDemoRefusalsTest = LargeDemoTest;

TEST_F(LargeDemoRefusalsTest, APeriodThatEndsBeforeItBeginsLocksNoOrder)
{
    client->Open("OrderAutoPlannerPageVer2");
    Click("btnFilter");
    ASSERT_TRUE(Eventually([] { return !RowsOf("listBoxServiceArea").isEmpty(); }, std::chrono::seconds(10)));
    ClickRow("listBoxServiceArea", RowsOf("listBoxServiceArea").first());
    Press(Qt::Key_Space);
    Settle();
    const LocalTime first = LocalTime::Today().AddDays(7);
    Fill("datePickerPlanningStart", FormatDate(first));
    Fill("datePickerPlanningEnd", FormatDate(first.AddDays(-3)));
    Click("btnStartPlanning");
    Settle();
    EXPECT_TRUE(TextOf("commandRefusal").startsWith("„Planung starten“ wurde nicht ausgeführt. Bis: Der "));
    SaveScreenshot(client->shell.get(), "large-autoplanner-reversed-period");
    EXPECT_TRUE(All<O>(Where(&O::Locked4SimulationBy, Generell::UserId)).empty());
}

TEST_F(LargeDemoRefusalsTest, AnOrderDroppedOnAnEmployeeWithoutItsQualificationIsRefusedWithTheEnginesReason)
{
    OrderPlannerPage* page = OpenBoard(*client);
    ASSERT_NE(page, nullptr);
    board::GantGrid* board = page->Board();
    board->SetPeriodIndex(0);
    const LocalTime day = NextWorkday();
    Await(board->SetDate(day));
    ASSERT_TRUE(Eventually([&] { return !board->IsLoading(); }));
    SettleWidgets();

    // An open order that asks for a qualification, and the first row whose employee lacks it.
    const auto orders =
        All<O>(Where(&O::OrderState, int(OrderStateId::New)).And(&O::QualificationId, ">", 0).And(&O::GeoVerified, 1));
    ASSERT_FALSE(orders.empty());
    const KorvaneOrdersPtr order = orders.front();
    int employeeId = 0;
    for (const auto& row : board->View()->Content().rows) {
        const auto held = All<KorvaneQualification2Employee>(
            Where("EmployeeId", row.employee->Id).And("QualificationId", order->QualificationId));
        if (held.empty()) {
            employeeId = row.employee->Id;
            break;
        }
    }
    ASSERT_NE(employeeId, 0);

    board::BoardView* view = board->View();
    const QRect row = view->RowRect(employeeId);
    const LocalTime time = day.AddMinutes(10 * 60);
    const QPoint point(int(row.left() + view->Scale().Point(time) * view->Scale().MinuteWidth(row.width()) + 0.5),
                       row.top() + 50);
    const auto data = OrderDrag{{order->Id}, {order->OrderState}, false}.ToMimeData();
    QDragEnterEvent enter(point, Qt::MoveAction, data.get(), Qt::LeftButton, {});
    QApplication::sendEvent(view->viewport(), &enter);
    QDragMoveEvent move(point, Qt::MoveAction, data.get(), Qt::LeftButton, {});
    QApplication::sendEvent(view->viewport(), &move);
    QDropEvent drop(point, Qt::MoveAction, data.get(), Qt::LeftButton, {});
    QApplication::sendEvent(view->viewport(), &drop);

    WaitForDialog("Auftrag nicht eingeplant");
    SaveScreenshot(client->shell.get(), "large-board-refused-with-reason");
    const QString told = AnswerMessage();
    EXPECT_TRUE(told.contains("konnte nicht eingeplant werden.\nDem Mitarbeiter fehlt die nötige Qualifikation."))
        << told.toStdString();
    EXPECT_EQ(Stored(order)->OrderState, OrderStateId::New);
}

TEST_F(LargeDemoRefusalsTest, TheDayDistributionOverTheUnfilteredPoolNamesOnceWhatCanNoLongerBePlanned)
{
    ASSERT_NE(OpenBoard(*client), nullptr);
    // The unfiltered list tells that it shows its first thousand orders.
    if (TopDialog())
        AnswerMessage();
    Click("btnDistribute");
    WaitForDialog("Aufträge auf Tage verteilen");
    EXPECT_TRUE(TextOf("leftOut").startsWith("Nicht verteilt werden ")) << TextOf("leftOut").toStdString();
    SaveScreenshot(client->shell.get(), "large-distribution-left-out");
    Click("btnDist");
    ASSERT_TRUE(Eventually([] { return !FindVisible("progressBar"); }, std::chrono::seconds(30)));
    SaveScreenshot(client->shell.get(), "large-distribution-distributed");
    Click("btnAbort");
}

} // namespace
} // namespace korvane
