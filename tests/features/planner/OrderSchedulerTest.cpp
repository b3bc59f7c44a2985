/*
 * Checks the scheduler twice, first as a bare view model against the test server and then as a
 * page in the client window. The first part seeds items that each break one condition, and counts
 * both the appointments and the requests needed for them. The second is one long walk over the
 * demo data in which the steps build on each other: the day view, folding and paging come first,
 * then the context menu of the order list. The same new order serves for the suggestions, the
 * cancelled finish panel and the editor, so it must still be new when the panel is closed.
 */
#include "features/planner/OrderSchedulerViewModel.h"

#include "core/Format.h"
#include "ui/scheduler/Scheduler.h"

#include "store/Generell.h"
#include "store/OrderStateId.h"
#include "store/tables/orders/KorvaneOrderItem.h"
#include "store/tables/orders/KorvaneOrders.h"
#include "store/tables/staff/KorvaneEmployee.h"
#include "support/DispatcherSteps.h"
#include "support/StoreTest.h"
#include "support/WindowTest.h"

namespace korvane {
namespace {

using Item = KorvaneOrderItem;
using O = KorvaneOrders;

TEST_F(StoreTest, TheSchedulerReadsOnlyTheVisibleItemsOfTheListedEmployees)
{
    // The company is static state shared by all tests in the process, so it is set back to 0 at
    // the end.
    Generell::CompanyId = 3;
    const auto anna = Add<KorvaneEmployee>({{&KorvaneEmployee::FirstName, "Anna"}, {&KorvaneEmployee::LastName, "A"}});
    const auto other = Add<KorvaneEmployee>({{&KorvaneEmployee::LastName, "B"}});
    const auto order = Add<O>({{&O::OrderNumber, "A-1"}, {&O::CustomerCity, "Emden"}, {&O::CompanyId, 3}});
    const auto foreign = Add<O>({{&O::OrderNumber, "X-1"}, {&O::CompanyId, 4}});
    // Each item lasts two hours, so one that starts at 23:00 runs past midnight.
    const auto addItem = [](int employeeId, int orderId, LocalTime start) {
        return Add<Item>({{&Item::EmployeeId, employeeId},
                          {&Item::OrderId, orderId},
                          {&Item::StartDateTime, start},
                          {&Item::EndDateTime, start.AddHours(2)}});
    };
    // The range asked for below runs from 7 January 00:00 to 9 January 00:00. This item and the
    // next lie inside it; the third, from 23:00 on the 6th to 01:00 on the 7th, overlaps its
    // start. These are the three appointments expected.
    addItem(anna->Id, order->Id, LocalTime(2030, 1, 7, 9));
    addItem(anna->Id, order->Id, LocalTime(2030, 1, 8, 9));
    addItem(anna->Id, order->Id, LocalTime(2030, 1, 6, 23)); // reaches into the range
    addItem(anna->Id, order->Id, LocalTime(2030, 1, 9, 9));  // after it
    // The last three items lie within the range and fail for another reason: an order of company
    // 4, an order number that was never added, and an employee who is not listed.
    addItem(anna->Id, foreign->Id, LocalTime(2030, 1, 7, 12));
    addItem(anna->Id, 999, LocalTime(2030, 1, 7, 14));
    addItem(other->Id, order->Id, LocalTime(2030, 1, 7, 9));

    OrderSchedulerViewModel model;
    model.SetEmployees({anna});
    ASSERT_EQ(model.Resources().size(), 1);
    EXPECT_EQ(model.Resources()[0].DisplayName, "Anna A");
    // Forgets the requests made so far, so that the count covers AddOrderItems alone.
    server.ClearRequests();
    Await(model.AddOrderItems(LocalTime(2030, 1, 7), LocalTime(2030, 1, 9)));
    // Two requests for three appointments: the data is read in bulk, not once for each item.
    EXPECT_EQ(server.Requests().size(), 2);
    ASSERT_EQ(model.Appointments().size(), 3);
    for (const ScheduleAppointment& appointment : model.Appointments()) {
        EXPECT_EQ(appointment.Subject, "A-1");
        EXPECT_EQ(appointment.Location, "Emden");
        EXPECT_EQ(appointment.ResourceId, anna->Id);
    }

    // Without employees the next read must also remove the three appointments of the one before,
    // not merely add none.
    model.SetEmployees({});
    Await(model.AddOrderItems(LocalTime(2030, 1, 7), LocalTime(2030, 1, 9)));
    EXPECT_TRUE(model.Appointments().empty());
    Generell::CompanyId = 0;
}

TEST_F(WindowTest, TheSchedulerPageShowsTheDemoPlan)
{
    client.Open("OrderSchedulerPage");
    ASSERT_TRUE(Eventually([] { return !RowsOf("listViewEmployee").isEmpty(); }));
    Settle();
    SaveScreenshot(client.shell.get(), "scheduler-page");
    Click("checkDayView");
    Settle();
    SaveScreenshot(client.shell.get(), "scheduler-page-day");

    // A folded list gives its room to the scheduler.
    auto* scheduler = Find<Scheduler>("schedule");
    // The width before folding is the measure for both checks: folded, the scheduler gains more
    // than 200 pixels; unfolded, it returns to within 20 of this value.
    const int wide = scheduler->width();
    Click("listViewOrders/TogglePaneButton");
    Settle();
    EXPECT_GT(scheduler->width(), wide + 200);
    Click("listViewOrders/TogglePaneButton");
    Settle();
    EXPECT_NEAR(scheduler->width(), wide, 20);

    // Paging reads the items of the new days, and only those. The demo plans the next working day; today may be free.
    const auto& shown = scheduler->Shown();
    const LocalTime workday = NextWorkday();
    scheduler->MoveToDate(workday);
    // As shown is a reference, each poll sees the appointments the scheduler holds at that moment.
    ASSERT_TRUE(Eventually([&] {
        return std::ranges::any_of(shown.appointments, [&](const ScheduleAppointment& appointment) {
            return appointment.StartTime.Date() == workday;
        });
    }));
    Settle();
    // Each appointment is yellow, and drawn by a view on lime.
    EXPECT_EQ(shown.appointments.front().AppointmentBackground, QColor(0xFF, 0xFF, 0x00));
    const QImage drawn = scheduler->grab().toImage();
    // Counts the pixels of exactly this colour, each comparison adding 0 or 1; blended edge pixels
    // do not count.
    int lime = 0;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            lime += drawn.pixelColor(x, y) == QColor(0x00, 0xFF, 0x00);
    EXPECT_GT(lime, 500);
    Click("btnLater");
    Click("btnLater");
    // Passes once no appointment lies outside the days shown, which means those of the earlier
    // days are gone. An empty list passes as well, since all_of holds for no elements.
    ASSERT_TRUE(Eventually([&] {
        return std::ranges::all_of(shown.appointments, [&](const ScheduleAppointment& appointment) {
            return appointment.StartTime < shown.EndDay() && appointment.EndTime >= shown.FirstDay();
        });
    }));
    Click("btnToday");

    // The suggestions for a new order, one run for each listed employee.
    const auto fresh = All<O>(Where(&O::OrderState, 1)).front();
    auto* view = Find<QWidget>("listViewOrders")->findChild<QAbstractItemView*>();
    ASSERT_TRUE(Eventually([&] { return view->model()->rowCount() > 0; }));
    // Finds the row by the order number in its text and right-clicks it. The row is scrolled into
    // view first, because the click goes to a position in the viewport. If no row matches, the
    // loop stops at rowCount and the assertion ends only this lambda.
    const auto clickOrder = [view](const KorvaneOrdersPtr& order) {
        int row = 0;
        while (row < view->model()->rowCount() &&
               !view->model()->index(row, 0).data().toString().contains(order->OrderNumber))
            ++row;
        ASSERT_LT(row, view->model()->rowCount());
        view->scrollTo(view->model()->index(row, 0));
        Click(view->viewport(), view->visualRect(view->model()->index(row, 0)).center(), Qt::RightButton);
    };
    // A new order has nothing planned to be asked about.
    clickOrder(fresh);
    QMenu* menu = nullptr;
    // The assignment inside the condition keeps the popup for the lines below; the result is null
    // until a menu is open.
    ASSERT_TRUE(Eventually([&] { return (menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())); }));
    const QList<QAction*> entries = menu->actions();
    const auto wherePlanned = std::ranges::find(entries, "menuPlanningOnBord", &QAction::objectName);
    ASSERT_NE(wherePlanned, entries.end());
    EXPECT_FALSE((*wherePlanned)->isEnabled());
    ClearTheNextWorkday();
    ChooseMenu("Mitarbeiter vorschlagen");
    // The list is looked up before its rows are read, and a run may take up to a minute.
    ASSERT_TRUE(Eventually([] { return FindVisible("suggestions") && !RowsOf("suggestions").isEmpty(); },
                           std::chrono::seconds(60)));
    SaveScreenshot(client.shell.get(), "scheduler-suggestions");
    Press(Qt::Key_Escape);
    Settle();

    // The finish panel of the board page; cancelled, it changes nothing.
    clickOrder(fresh);
    ChooseMenu("menuFinishOrder");
    WaitForWidget("FlyoutOrder");
    Click("btnAbort");
    EXPECT_TRUE(Eventually([] { return !FindVisible("FlyoutOrder"); }));
    // Read from the store, since the panel could have changed the record without touching this
    // copy.
    EXPECT_EQ(Stored(fresh)->OrderState, OrderStateId::New);

    // The order editor of the board page, over this page.
    clickOrder(fresh);
    ChooseMenu("menuOrderBaseData");
    WaitForWidget("WizardTemplateFixBorderTitle/ButtonOk");
    EXPECT_EQ(TextOf("WizardTemplateFixBorderTitle/overlayTitle"), "Auftrag: " + fresh->OrderNumber);
    Fill("WizardTemplateFixBorderTitle/ShortDescription", "Vom Planungsblatt");
    Click("WizardTemplateFixBorderTitle/ButtonOk");
    EXPECT_TRUE(Eventually([] { return !FindVisible("WizardTemplateFixBorderTitle"); }));
    EXPECT_EQ(Stored(fresh)->ShortDescription, "Vom Planungsblatt");

    // Each planned item of an order is asked about in turn, its sub-items not.
    const auto item = All<Item>(Where(&Item::IsSubItem, false)).front();
    const auto planned = Stored<O>(item->OrderId);
    // Were the sub-item asked about too, an extra message would come up and throw the loop below
    // out of step.
    Add<Item>({{&Item::OrderId, planned->Id}, {&Item::IsSubItem, true}, {&Item::EmployeeId, item->EmployeeId}});
    clickOrder(planned);
    ChooseMenu("menuPlanningOnBord");
    // Taken from the first item and expected in every message, so all main items of this order
    // must belong to the same employee.
    const auto employee = Stored<KorvaneEmployee>(item->EmployeeId);
    for (const auto& main : All<Item>(Where(&Item::OrderId, planned->Id).And(&Item::IsSubItem, false))) {
        EXPECT_EQ(AnswerMessage(), "Planung: " + FormatTimeStamp(main->StartDateTime) + "\nMitarbeiter: " +
                                       employee->FirstName + u' ' + employee->LastName + "\nZu diesem Tag springen?");
    }

    // Several orders get the board's tour proposal over the listed employees.
    view->selectAll();
    // The click lands on a row that is already selected, so the selection stays and the menu is
    // for all orders.
    Click(view->viewport(), view->visualRect(view->model()->index(0, 0)).center(), Qt::RightButton);
    ChooseMenu("Touren optimieren");
    EXPECT_TRUE(AnswerMessage().contains("Aufträgen sind verteilt. Es wurde nichts eingeplant."));
    Settle();
    EXPECT_FALSE(TopDialog());
}

} // namespace
} // namespace korvane
