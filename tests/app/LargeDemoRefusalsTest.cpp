#include "controls/list/OrderDrag.h"
#include "core/Format.h"
#include "features/board/BoardView.h"
#include "features/board/GantGrid.h"
#include "features/board/OrderPlannerPage.h"
#include "planning/engine/PlanningData.h"
#include "store/Generell.h"
#include "store/OrderStateId.h"
#include "store/tables/orders/KorvaneOrderItem.h"
#include "store/tables/orders/KorvaneOrders.h"
#include "store/tables/planning/KorvaneCalendarEntry.h"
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

/// Waits for the message that starts so, past the list's notes that it shows only its first thousand orders, and
/// leaves it open.
void WaitPastListNotes(const QString& title)
{
    ASSERT_TRUE(Eventually([&] {
        if (TopDialog() && VisibleText(TopDialog()).contains("Datensätze"))
            AnswerMessage();
        return TopDialog() && VisibleText(TopDialog()).contains(title);
    }));
}

/// Drags the order from the list onto the employee's row at that time.
void DropOnRow(board::BoardView* view, const KorvaneOrders& order, int employeeId, LocalTime time)
{
    const QRect row = view->RowRect(employeeId);
    const QPoint point(int(row.left() + view->Scale().Point(time) * view->Scale().MinuteWidth(row.width()) + 0.5),
                       row.top() + 50);
    const auto data = OrderDrag{{order.Id}, {order.OrderState}, false}.ToMimeData();
    QDragEnterEvent enter(point, Qt::MoveAction, data.get(), Qt::LeftButton, {});
    QApplication::sendEvent(view->viewport(), &enter);
    QDragMoveEvent move(point, Qt::MoveAction, data.get(), Qt::LeftButton, {});
    QApplication::sendEvent(view->viewport(), &move);
    QDropEvent drop(point, Qt::MoveAction, data.get(), Qt::LeftButton, {});
    QApplication::sendEvent(view->viewport(), &drop);
}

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

    DropOnRow(board->View(), *order, employeeId, day.AddMinutes(10 * 60));

    WaitForDialog("Auftrag nicht eingeplant");
    SaveScreenshot(client->shell.get(), "large-board-refused-with-reason");
    const QString told = AnswerMessage();
    EXPECT_TRUE(told.contains("konnte nicht eingeplant werden.\nDem Mitarbeiter fehlt die nötige Qualifikation."))
        << told.toStdString();
    EXPECT_EQ(Stored(order)->OrderState, OrderStateId::New);
}

TEST_F(LargeDemoRefusalsTest, AnOrderThatFindsNoRoomOnNewYearsEveOrWithoutWorkingTimeIsToldWhy)
{
    // A Thursday, 31 December, in the morning: New Year's Day is a holiday, the weekend follows, and the employee's
    // Monday is booked from its start.
    const LocalTime newYearsEve(2026, 12, 31);
    const LocalTime monday = newYearsEve.AddDays(4);
    LocalTime::FixNow(newYearsEve.AddHours(7));
    OrderPlannerPage* page = OpenBoard(*client);
    ASSERT_NE(page, nullptr);
    board::GantGrid* board = page->Board();
    board->SetPeriodIndex(0);
    const auto showNewYearsEve = [&] {
        // The unfiltered list tells, each time it loads, that it shows its first thousand orders.
        const AutoAnswer answers;
        Await(board->SetDate(newYearsEve));
        EXPECT_TRUE(Eventually([&] { return !board->IsLoading(); }));
        Settle();
    };
    showNewYearsEve();

    // The first row of the board whose employee works alone, by a working time and a holiday calendar.
    KorvaneEmployeePtr employee;
    for (const auto& row : board->View()->Content().rows)
        if (!employee && row.employee->WorkingTimeId > 0 && row.employee->LegalHolidayCalendarId > 0 &&
            !row.employee->HasOneAttendant)
            employee = row.employee;
    ASSERT_TRUE(employee);
    const auto holidays = All<KorvaneCalendarEntry>(Where("CalendarId", employee->LegalHolidayCalendarId));
    if (std::ranges::none_of(holidays,
                             [&](const auto& entry) { return entry->CalendarDate == newYearsEve.AddDays(1); }))
        Add<KorvaneCalendarEntry>(
            {{"CalendarId", employee->LegalHolidayCalendarId}, {"CalendarDate", newYearsEve.AddDays(1)}});
    server.Sql(QString("DELETE FROM KorvaneOrderItem WHERE EmployeeId = %1 AND StartDateTime >= '2026-12-31' AND "
                       "StartDateTime < '2027-01-05'")
                   .arg(employee->Id));
    const auto orders = All<O>(Where(&O::OrderState, int(OrderStateId::New)).And(&O::GeoVerified, 1));
    ASSERT_GE(orders.size(), 3);
    Add<KorvaneOrderItem>({{"EmployeeId", employee->Id},
                           {"OrderId", orders[0]->Id},
                           {"StartDateTime", monday},
                           {"EndDateTime", monday.AddMinutes(15 * 60 + 59)}});
    // Forty-five minutes of work for one, some 33 km north of the employee's home: the rides there and back take three
    // quarters each, wherever the demo put the order.
    const KorvaneOrdersPtr order = orders[1];
    for (const auto& plain : {order, orders[2]})
        server.Sql(
            QString("UPDATE KorvaneOrders SET TimeNeeded = 45, NecessaryEmployeeCount = 1, QualificationId = 0, "
                    "PreferredEmployeeId = 0, EarliestDate = NULL, CustomerLat = %2, CustomerLng = %3 WHERE Id = "
                    "%1")
                .arg(plain->Id)
                .arg(employee->Lat + 0.3)
                .arg(employee->Lng));
    showNewYearsEve();

    // An hour before the end of the day: the work fits into it, but not with the rides there and back.
    const int end = Await(planning::LoadWorkSchedule(employee)).On(newYearsEve).End;
    ASSERT_GT(end, 60);
    DropOnRow(board->View(), *order, employee->Id, newYearsEve.AddMinutes(end - 60));
    WaitPastListNotes("Auftrag nicht eingeplant");
    SaveScreenshot(client->shell.get(), "large-board-new-years-eve-refused");
    EXPECT_THAT(AnswerMessage().toStdString(),
                testing::HasSubstr("Die freie Zeit bis zum Ende des Arbeitstages reicht nicht für Anfahrt, Arbeit und "
                                   "Heimfahrt, und der nächste Arbeitstag ist von Beginn an belegt."));

    // An employee for whom no working time is stored, as the demo has some on the board.
    int without = 0;
    for (const auto& row : board->View()->Content().rows)
        if (!without && row.employee->WorkingTimeId == 0)
            without = row.employee->Id;
    ASSERT_NE(without, 0);
    DropOnRow(board->View(), *orders[2], without, newYearsEve.AddHours(10));
    WaitPastListNotes("Auftrag nicht eingeplant");
    SaveScreenshot(client->shell.get(), "large-board-no-working-time-refused");
    EXPECT_THAT(AnswerMessage().toStdString(),
                testing::HasSubstr("Für den Mitarbeiter ist keine Arbeitszeit hinterlegt."));
    EXPECT_EQ(Stored(order)->OrderState, OrderStateId::New);
    EXPECT_EQ(Stored(orders[2])->OrderState, OrderStateId::New);
}

TEST_F(LargeDemoRefusalsTest, AnOrderThatCameBackOpensReadOnlyOnTheOrderPageAndSaysWhy)
{
    const auto backed = All<O>(Where(&O::OrderState, int(OrderStateId::Backed)));
    ASSERT_FALSE(backed.empty());
    const KorvaneOrdersPtr order = backed.front();
    {
        const AutoAnswer answers;
        client->Open("OrdersPage");
        Settle();
    }
    Type("listViewMain/autoSuggestBox", order->OrderNumber);
    Press(Qt::Key_Return);
    Settle();
    ClickRow("listViewMain", order->OrderNumber);
    ASSERT_TRUE(Eventually([] { return FindVisible("editorReadOnlyReason"); }));
    EXPECT_EQ(TextOf("editorReadOnlyReason"), "Der Auftrag ist „zurückgeschickt“ und kann hier nicht geändert werden.");
    EXPECT_FALSE(Find("ShortDescription")->isEnabled());
    SaveScreenshot(client->shell.get(), "large-orders-page-read-only");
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
