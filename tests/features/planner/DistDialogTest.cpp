/*
 * Takes the distribution dialog from its first day to the stored plan, and compares the grid, the
 * summary, the closing message and the order items. The fixture puts its employees and orders in
 * one region on one meridian, so that only latitude, duration, state and calendar tell them apart.
 * Two buttons matter, in this order: btnDist fills the grid but stores no item, and btnOK writes
 * the items and then reports the orders that stayed out. The second test presses btnOK alone, to
 * show what is written when there is nothing to take over.
 */
#include "features/planner/DistDialog.h"
#include "core/Format.h"
#include "core/Lang.h"
#include "store/tables/orders/KorvaneOrderState.h"

#include "store/tables/orders/KorvaneOrderDistribute.h"
#include "store/tables/orders/KorvaneOrderItem.h"
#include "store/tables/orders/KorvaneOrders.h"
#include "store/tables/planning/KorvaneAbsence.h"
#include "store/tables/planning/KorvaneCalendarEntry.h"
#include "store/tables/staff/KorvaneEmployee.h"
#include "support/Driving.h"
#include "support/StoreTest.h"

namespace korvane {
namespace {

using O = KorvaneOrders;

class DistDialogTest : public StoreTest
{
protected:
    // Set in the constructor, so it holds before a test body opens its dialog.
    DistDialogTest() { SetDelayScale(0.01); }

    // Each employee works eight hours a day and follows calendar 4, the one in which the test
    // enters its holiday. Only the latitude places one apart from another.
    KorvaneEmployeePtr AddEmployee(const QString& name, double lat) const
    {
        using E = KorvaneEmployee;
        return Add<E>({{&E::FirstName, name},
                       {&E::LastName, "Monteur"},
                       {&E::ServiceRegionId, 1},
                       {&E::Lat, lat},
                       {&E::Lng, 7.0},
                       {&E::LegalHolidayCalendarId, 4},
                       {&E::HoursPerDay, 8.0}});
    }

    // The region and the longitude match those of AddEmployee; an order that should find nobody
    // has to be added without this helper.
    static KorvaneOrdersPtr AddOrder(const QString& number, int minutes, double lat, int state = OrderStateId::New)
    {
        return Add<O>({{&O::OrderNumber, number},
                       {&O::OrderState, state},
                       {&O::TimeNeeded, minutes},
                       {&O::ServiceRegionId, 1},
                       {&O::CustomerName, "Kunde " + number},
                       {&O::CustomerCity, "Münster"},
                       {&O::CustomerLat, lat},
                       {&O::CustomerLng, 7.0}});
    }

    TestWindow window;
};

TEST_F(DistDialogTest, AWeekWithAHolidayAndAnAbsenceIsDistributedAndWhatStaysOutIsNamed)
{
    // One degree of latitude, about 111 km, lies between the two employees, while each order of
    // region 1 lies within about 1.1 km of one of them. That leaves no doubt about whose order it
    // is.
    const auto north = AddEmployee("Nord", 52.0);
    const auto south = AddEmployee("Süd", 51.0);
    // Monday 4 May 2026; the Tuesday is a holiday, and the northern employee is away on Wednesday and Thursday.
    Add<KorvaneCalendarEntry>(
        {{&KorvaneCalendarEntry::CalendarId, 4}, {&KorvaneCalendarEntry::CalendarDate, LocalTime(2026, 5, 5)}});
    // Both bounds are needed to block two whole days: from Wednesday 00:00 to Thursday 23:59. The
    // first day left after the holiday is then Friday.
    Add<KorvaneAbsence>({{&KorvaneAbsence::EmployeeId, north->Id},
                         {&KorvaneAbsence::StartDateTime, LocalTime(2026, 5, 6, 0, 0)},
                         {&KorvaneAbsence::EndDateTime, LocalTime(2026, 5, 7, 23, 59)}});
    // The shorter southern order comes first, but its day begins with the longer one.
    std::vector<KorvaneOrdersPtr> orders{AddOrder("N1", 480, 52.0),
                                         AddOrder("N2", 480, 52.01),
                                         AddOrder("S2", 120, 51.01),
                                         AddOrder("S1", 240, 51.0),
                                         AddOrder("Fertig", 60, 51.0, OrderStateId::Processed),
                                         AddOrder("Fehlgeschlagen", 60, 51.0, OrderStateId::Failed),
                                         AddOrder("Erledigt", 60, 51.0, OrderStateId::Processed)};
    // Its state can still be planned, so it is not among the three named at the start. It drops
    // out later, because no employee belongs to region 9.
    const auto outside = Add<O>({{&O::OrderNumber, "Fern"}, {&O::OrderState, 1}, {&O::ServiceRegionId, 9}});
    orders.push_back(outside);

    (new DistDialog({north, south}, orders))->ShowWindow();
    // The dialog starts on the current day; the test replaces it with a fixed Monday, as the
    // expected times must not depend on when it runs.
    EXPECT_EQ(TextOf("calendarStartDate"), FormatDate(LocalTime::Today()));
    // What can no longer be planned is left out from the start and named once, by its state.
    const auto stateName = [&](int state) { return Lang::GetString(Table::GetOrderStateById(state)->Name); };
    // The orders are grouped by state with the count in front: "Fertig" and "Erledigt" make the 2,
    // "Fehlgeschlagen" the 1.
    EXPECT_EQ(TextOf("leftOut"), QString("Nicht verteilt werden 3 Aufträge, die nicht mehr zu planen sind: %1, %2.")
                                     .arg("2 „" + stateName(OrderStateId::Processed) + "“",
                                          "1 „" + stateName(OrderStateId::Failed) + "“"));
    Fill("calendarStartDate", "4.5.2026");
    Click("btnDist");
    // Four rows for N1, N2, S1 and S2; neither the finished orders nor "Fern" get one.
    ASSERT_TRUE(Eventually([] { return RowsOf("MainGrid").size() == 4; }));
    // Times of day with two digits of hours; the ride and the duration as every duration is written. One employee's
    // day is listed by the clock.
    EXPECT_EQ(RowsOf("MainGrid").at(2), "Süd Monteur | 1 | 08:00 | 12:00 |  | S1 | Kunde S1 | Münster | 4:00");
    // S1 ends at 12:00 and the ride takes 0:15, so S2 starts at 12:15 and its 120 minutes end at
    // 14:15. The ride is not part of the work in the summary: 4:00 and 2:00 give 6:00, not 6:15.
    EXPECT_EQ(RowsOf("MainGrid").at(3), "Süd Monteur | 1 | 12:15 | 14:15 | 0:15 | S2 | Kunde S2 | Münster | 2:00");
    EXPECT_TRUE(TextOf("summary").contains("1 Auftrag fand keinen Mitarbeiter in der Serviceregion."));
    // Each employee's work in hours and minutes, none cut off.
    EXPECT_TRUE(TextOf("summary").contains("Süd Monteur: 2 Aufträge, 6:00 h")) << TextOf("summary").toStdString();
    SaveScreenshot(&window, "day-distribution");

    // A first day that cannot be read plans nothing, rather than on the day before it.
    Type("calendarStartDate", "31.4.2026");
    // April has 30 days, so OK is refused: the focus goes back to the date and no item is stored.
    // The distribution outlives the refusal, for btnDist is not clicked again before the OK that
    // writes the four items.
    Click("btnOK");
    Settle();
    EXPECT_TRUE(Find("calendarStartDate")->hasFocus());
    EXPECT_TRUE(All<KorvaneOrderItem>().empty());
    Fill("calendarStartDate", "4.5.2026");

    Click("btnOK");
    const QString message = AnswerMessage();
    // Orders left out because of their state were named when the dialog opened and must not come
    // up again here. "Fern" does, with its reason.
    EXPECT_FALSE(message.contains("Fertig")) << message.toStdString();
    EXPECT_FALSE(message.contains("einplanbar")) << message.toStdString();
    EXPECT_TRUE(message.contains("Fern: kein Mitarbeiter in seiner Serviceregion")) << message.toStdString();
    // The stored items are read only after the grid has gone, when the dialog has finished its
    // work.
    ASSERT_TRUE(Eventually([] { return !FindVisible("MainGrid"); }));

    using Item = KorvaneOrderItem;
    // Expects the order to have an item already; it looks at the first one only.
    const auto startOf = [](const KorvaneOrdersPtr& order) {
        return All<Item>(Where(&Item::OrderId, order->Id)).at(0)->StartDateTime;
    };
    EXPECT_EQ(startOf(orders[0]), LocalTime(2026, 5, 4, 8, 0));
    // N1 fills the eight hours of Monday. Tuesday is the holiday, Wednesday and Thursday are the
    // absence, so N2 lands on Friday 8 May at 08:00.
    EXPECT_EQ(startOf(orders[1]), LocalTime(2026, 5, 8, 8, 0));
    // S1 was passed in after S2 and still takes the first slot. It starts at the same time as N1,
    // since each employee has a day of their own.
    EXPECT_EQ(startOf(orders[3]), LocalTime(2026, 5, 4, 8, 0));
    EXPECT_EQ(Stored(orders[2])->OrderState, OrderStateId::Planned);
    EXPECT_EQ(Stored(orders[4])->OrderState, OrderStateId::Processed);
    EXPECT_TRUE(All<Item>(Where(&Item::OrderId, orders[4]->Id)).empty());
    // One item for each distributed order, and none for the four that stayed out.
    EXPECT_EQ(All<Item>().size(), 4);
}

// The button btnDist is left out on purpose: the order could be planned and an employee is in its
// region, so only the missing distribution keeps it out.
TEST_F(DistDialogTest, OkWithoutADistributionWritesOnlyItsMarkerAndSaysSo)
{
    const auto order = AddOrder("N1", 480, 52.0);
    (new DistDialog({AddEmployee("Nord", 52.0)}, {order}))->ShowWindow();
    Click("btnOK");
    const QString message = AnswerMessage();
    EXPECT_TRUE(message.contains("N1: nicht verteilt")) << message.toStdString();
    // One distribution record is written even so, while the order keeps its state and gets no
    // item.
    EXPECT_EQ(All<KorvaneOrderDistribute>().size(), 1);
    EXPECT_TRUE(All<KorvaneOrderItem>().empty());
    EXPECT_EQ(Stored(order)->OrderState, OrderStateId::New);
}

} // namespace
} // namespace korvane
