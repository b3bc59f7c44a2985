/*
 * Runs the planning engine against the test server, from loading the time lines to the orders with
 * their times. Most tests hand over employees and orders, await the steps one after the other and
 * then read the results from the same order objects. Orders that found a place move to
 * resultOrders, the others stay in planning.orders with a reason. The later tests use
 * CalculateSingleOrder instead, which takes one order, one employee and a drop time. Several tests
 * also check what was stored, as the engine is to write coordinates at most.
 */
#include "core/Lang.h"
#include "planning/engine/Planning.h"
#include "planning/engine/PlanningData.h"
#include "store/tables/planning/KorvaneAbsence.h"
#include "store/tables/planning/KorvaneCalendarEntry.h"
#include "store/tables/planning/KorvaneZipDetail.h"
#include "store/tables/planning/KorvaneZipMain.h"
#include "store/tables/staff/KorvaneCompany.h"
#include "store/tables/staff/KorvaneQualification2Employee.h"
#include "support/PlanningTest.h"

namespace korvane {
namespace {

using O = KorvaneOrders;
using testing::ElementsAre;

class PlanningRun : public PlanningTest
{
protected:
    void Run(Planning& planning, std::vector<KorvaneOrdersPtr> orders)
    {
        // The employees must be set before CreateTimeLines, which has nothing to build lines for
        // without them. The period runs from Monday to Friday, with the last day included although
        // its time is midnight. The coordinates are checked before the assignment because the
        // rides are worked out from them.
        planning.employees = {anna, bert};
        planning.orders = std::move(orders);
        Await(planning.CreateTimeLines(Monday, At(4, 0)));
        Await(planning.CkeckGeoPositions());
        Await(planning.AssignAllOrders());
    }
};

} // namespace

TEST_F(PlanningRun, RespectsWhatTheServerKnowsAndWritesNothing)
{
    Generell::CompanyId = Add<KorvaneCompany>({{&KorvaneCompany::AirSpeed, 25}})->Id;
    // The calendar links Anna to the entry below, which makes Monday a holiday for her but not for
    // Bert.
    anna->LegalHolidayCalendarId = 3;
    Add<KorvaneCalendarEntry>({{"CalendarId", 3}, {"CalendarDate", Monday}});
    // Runs from the Friday before to Tuesday 9:00, so together with the holiday Anna has no time
    // before Tuesday morning.
    Add<KorvaneAbsence>({{"EmployeeId", anna->Id}, {"StartDateTime", At(-3, 0)}, {"EndDateTime", At(1, 9)}});
    Add<KorvaneQualification2Employee>({{"EmployeeId", anna->Id}, {"QualificationId", 5}});
    // Bert's stored item belongs to another company's order.
    Add<KorvaneOrderItem>({{"EmployeeId", bert->Id},
                           {"OrderId", AddOrder(37.5, 60, {{&O::CompanyId, 77}})->Id},
                           {"StartDateTime", At(0, 8)},
                           {"EndDateTime", At(0, 9, 59)}});
    // Only Anna gets qualification 5 here, so this order has to wait for her Tuesday although Bert
    // is free earlier. Nobody gets the 6 that the impossible order asks for.
    const auto special = AddOrder(25, 50, {{&O::QualificationId, 5}});
    const auto plain = AddOrder(25, 60);
    const auto impossible = AddOrder(25, 60, {{&O::QualificationId, 6}});
    // Due on a Saturday. The run moves the date to Monday at the same hour, which lies behind the
    // period, so the order stays open.
    const auto weekend = AddOrder(25, 60, {{&O::DueDate, At(5, 10)}});
    // Forgets the writes of the preparation; otherwise the check for no writes at the end would
    // count them.
    server.ClearRequests();

    Planning planning;
    Run(planning, {special, plain, impossible, weekend});

    EXPECT_THAT(planning.resultOrders, ElementsAre(special, plain));
    EXPECT_THAT(planning.orders, ElementsAre(impossible, weekend));
    EXPECT_EQ(special->Employee, anna);
    EXPECT_EQ(special->PlanningStart, At(1, 9, 30));
    // From 9:30 to 12:29 are twelve quarters: four for the ride at this company's speed, four for
    // the 50 minutes rounded up and four for the ride home. An end is the last minute taken, not
    // the first free one.
    EXPECT_EQ(special->PlanningEnd, At(1, 12, 29));
    EXPECT_EQ(special->TimeToHome, 60);
    EXPECT_EQ(plain->Employee, bert);
    // The ride there takes two quarters and the one home four, since Bert comes from his booked
    // order at 37.5 km, only 12.5 km away, but goes home over the full 25 km.
    EXPECT_EQ(ToTimePartsInfo(plain->timeParts), "TimeTo:2@WorkingTime:4@TimeToHome:4");
    EXPECT_EQ(plain->DebugInfo, "A NightQuarters: 32 UsedQuarters: 2 RemainingQuartersNeeded: 4 QuartersHomeRide: 4");
    EXPECT_EQ(impossible->RatingLastExcludeReason, "Dem Mitarbeiter fehlt die nötige Qualifikation.");
    EXPECT_EQ(weekend->DueDate, At(7, 10));
    EXPECT_TRUE(server.Requests(AnyWrite()).isEmpty());
}

TEST_F(PlanningRun, WithoutAGeocoderTheCoordinateCheckPlacesOrdersByTheirPostcode)
{
    const auto address = [](const char* zip, const char* city, int verified = 0) {
        return AddOrder(0, 60,
                        {{&O::CustomerLat, 0.0},
                         {&O::CustomerLng, 0.0},
                         {&O::CustomerZip, zip},
                         {&O::CustomerCity, city},
                         {&O::CustomerCountry, "Deutschland"},
                         {&O::GeoVerified, verified}});
    };
    const auto rheine = address("48431", "Rheine");
    // Without a postcode the name of the town has to do, and there is more than one Lindau, so the
    // order keeps its zero coordinates.
    const auto namesake = address("", "Lindau");
    // Has the same address as the first order, but is marked as looked up in vain. The mark must
    // keep the check from placing it by its postcode.
    const auto notFound = address("48431", "Rheine", planning::AddressNotFound);

    Planning planning;
    planning.orders = {rheine, namesake, notFound};
    Await(planning.CkeckGeoPositions());

    EXPECT_NEAR(Stored(rheine)->CustomerLat, 52.28, 0.01);
    EXPECT_NEAR(Stored(rheine)->CustomerLng, 7.43, 0.01);
    EXPECT_EQ(Stored(namesake)->CustomerLat, 0);
    EXPECT_EQ(Stored(notFound)->CustomerLat, 0);
}

TEST_F(PlanningRun, ZipAreasAndChildren)
{
    bert->ZipMainId = Add<KorvaneZipMain>()->Id;
    // The range takes in 44135 but not 45127. Anna gets no area here, so with UseZipArea the
    // orders that match go to Bert.
    Add<KorvaneZipDetail>({{"ZipMainId", bert->ZipMainId}, {"RangeStart", "44000"}, {"RangeEnd", "44999"}});
    // The quote and the bar in the number are there on purpose: the link between parent and child
    // must also hold for characters that could break a query or a joined key.
    const auto parent = AddOrder(25, 60, {{&O::CustomerZip, "44135"}, {&O::ChildOrderNumber, "K'1|2"}});
    const auto child =
        AddOrder(25, 30, {{&O::CustomerZip, "44135"}, {&O::OrderNumber, "K'1|2"}, {&O::ParentOrderNumber, "A"}});
    const auto outside = AddOrder(25, 60, {{&O::CustomerZip, "45127"}});

    Planning planning({.UseZipArea = true});
    // The child is handed over ahead of its parent, yet the parent must come first in the result,
    // with the child right behind it.
    Run(planning, {child, outside, parent});

    ASSERT_EQ(planning.resultOrders.size(), 2u);
    EXPECT_EQ(parent->Employee, bert);
    EXPECT_EQ(parent->ChildOrderId, child->Id);
    EXPECT_EQ(planning.resultOrders[1]->ParentOrderId, parent->Id);
    // PlanningEnd is the last minute of the parent, so one minute later is the first free one,
    // with no gap in between.
    EXPECT_EQ(planning.resultOrders[1]->PlanningStart, parent->PlanningEnd.AddMinutes(1));
    EXPECT_THAT(planning.orders, ElementsAre(outside));
    EXPECT_EQ(outside->RatingLastExcludeReason, Lang::GetString("No Zip Match"));
}

TEST_F(PlanningRun, ReportsEveryTenthOrder)
{
    std::vector<KorvaneOrdersPtr> orders;
    for (int i = 0; i < 25; ++i)
        orders.push_back(AddOrder(10, 30));
    Planning planning;
    std::vector<int> progress;
    planning.SetProgressValue = [&](int value) { progress.push_back(value); };
    Run(planning, orders);
    // 1 and 2 match the number of employees in Run. The values after that count down the open
    // orders: from 25 they pass 20, 10 and 0, so a receiver must not expect rising numbers.
    EXPECT_THAT(progress, ElementsAre(1, 2, 20, 10, 0));
}

TEST_F(PlanningRun, WorkThatTheFreePeriodCannotHoldNamesThePeriod)
{
    // 160 quarters of work are all the free ones of the five days, which leaves none for the first ride.
    const auto order = AddOrder(12.5, 160 * 15);
    // Takes the steps singly instead of calling Run, because only Anna may have a line and
    // AssignAllOrders gets true, which Run does not pass.
    Planning planning;
    planning.employees = {anna};
    planning.orders = {order};
    Await(planning.CreateTimeLines(Monday, At(4, 0)));
    Await(planning.AssignAllOrders(true));
    EXPECT_TRUE(planning.SuggestionList.empty());
    EXPECT_EQ(order->RatingLastExcludeReason,
              "Anfahrt, Arbeit und Heimfahrt passen nicht mehr in den Planungszeitraum.");
}

TEST_F(PlanningRun, ASingleCalculationStoresOnlyCoordinates)
{
    const auto order = AddOrder(
        0, 60,
        {{&O::CustomerLat, 0.0}, {&O::CustomerZip, "44135"}, {&O::CustomerCity, "Dortmund"}, {&O::DueDate, At(3, 10)}});
    // Changed in memory only. The stored value must still be 60 afterwards, which shows that the
    // calculation saves the coordinates and not the whole order.
    order->TimeNeeded = 30;

    Planning planning;
    EXPECT_THAT(Await(planning.CalculateSingleOrder(order, anna, At(0, 9), false)), ElementsAre(order));

    EXPECT_EQ(order->PlanningStart, At(0, 9));
    EXPECT_EQ(order->DueDate, At(3, 10));
    EXPECT_NEAR(Stored(order)->CustomerLat, 51.5, 0.1);
    EXPECT_EQ(Stored(order)->DueDate, At(3, 10));
    EXPECT_EQ(Stored(order)->TimeNeeded, 60);
}

// Walks through drops before, on and behind a booked item, with and without snapping. An empty
// start in the table stands for a drop that does not fit.
TEST_F(PlanningRun, ASingleOrderTakesTheFirstGap)
{
    const auto order = AddOrder(12.5, 120); // has the id 1, like the past
    // The item covers its rides: from 10:00 half an hour there, an hour of work until 11:30 and
    // half an hour home. An order that follows directly takes the place of that ride home, hence
    // the 11:30 expected below instead of 12:00.
    const auto item = Add<KorvaneOrderItem>({{"EmployeeId", anna->Id},
                                             {"OrderId", AddOrder(25, 60)->Id},
                                             {"StartDateTime", At(1, 10)},
                                             {"EndDateTime", At(1, 11, 59)},
                                             {"TimePartsInfo", "TimeTo:2@WorkingTime:4@TimeToHome:2"}});
    LocalTime::FixNow(At(1, 8));
    server.ClearRequests();

    struct Case
    {
        LocalTime drop;
        // With snap the order moves up to the start of the gap, so a drop at 14:00 lands at 11:30.
        // Without it a free drop time is kept, and only a drop onto the item itself moves behind
        // it. At 9:00 just four quarters are free before the item, while the work alone needs
        // eight.
        bool snap;
        LocalTime start;
        // The id of the item that the order follows directly, or 0 when there is none, as for the
        // 14:00 that is kept.
        int previous;
    };
    const Case cases[] = {
        {At(1, 14), true, At(1, 11, 30), item->Id},
        {At(1, 14), false, At(1, 14), 0},
        {At(1, 10, 30), false, At(1, 11, 30), item->Id},
        {At(1, 9), false, {}, 0},
        {At(2, 14), true, At(2, 8), 0},
        {At(2, 7, 15), false, At(2, 7, 15), 0},
        {At(5, 10), true, At(7, 8), 0},
    };
    for (const Case& expected : cases) {
        Planning planning;
        // PlanningStart is read only when the order fits, as the same order object goes through
        // all cases and may still carry the start of an earlier one.
        const bool fits = !Await(planning.CalculateSingleOrder(order, anna, expected.drop, expected.snap)).empty();
        EXPECT_EQ(fits ? order->PlanningStart : LocalTime(), expected.start) << expected.drop;
        EXPECT_EQ(planning.PreviousOrderItemId, expected.previous) << expected.drop;
    }
    EXPECT_TRUE(server.Requests(AnyWrite()).isEmpty());

    anna->WorkingTimeId = 0;
    Planning planning;
    EXPECT_TRUE(Await(planning.CalculateSingleOrder(order, anna, At(2, 9), true)).empty());
}

TEST_F(PlanningRun, AnOrderThatDoesNotFitSaysWhatDidNot)
{
    // A Thursday, 31 December: New Year's Day is a holiday, and the weekend follows.
    const LocalTime newYearsEve(2026, 12, 31);
    // The next working day after the 31st, since the holiday and the weekend lie between. What is
    // booked there decides between the two reasons for a day that is too short.
    const LocalTime monday = newYearsEve.AddDays(4);
    LocalTime::FixNow(newYearsEve.AddHours(7));
    anna->LegalHolidayCalendarId = 3;
    // Lets the ride home of 240 minutes in the 200 km cases stay within the limit, so Anna does go
    // home on those evenings.
    anna->DrivingMinutesLimitHomeRide = 300;
    Add<KorvaneCalendarEntry>({{"CalendarId", 3}, {"CalendarDate", newYearsEve.AddDays(1)}});

    struct Case
    {
        LocalTime drop;
        int minutes;
        TimeLine::Period booked;
        QString reason;
        /// 200 km are a ride of four hours each way, which Anna rides home every evening: no working day holds both,
        /// so the walk over the days runs to the period's end, and what stood in its way is named, not the period.
        double kilometres = 12.5;
    };
    const QString nextDayBooked = "Die freie Zeit bis zum Ende des Arbeitstages reicht nicht für Anfahrt, Arbeit und "
                                  "Heimfahrt, und der nächste Arbeitstag ist von Beginn an belegt.";
    const QString dayTooShort = "Die freie Zeit bis zum Ende des Arbeitstages reicht nicht für Anfahrt, Arbeit und "
                                "Heimfahrt.";
    // In the third case the time until noon is 120 minutes, but one quarter there, seven of work
    // and one home make 135, so the next appointment is named. In the others the working day ends
    // first; whether Monday is taken from 8:00 or only from 10:00 then picks the reason.
    const Case cases[] = {
        {newYearsEve.AddHours(14), 240, {monday.AddHours(8), monday.AddMinutes(15 * 60 + 59)}, nextDayBooked},
        {newYearsEve.AddHours(14), 240, {monday.AddHours(10), monday.AddMinutes(15 * 60 + 59)}, dayTooShort},
        {newYearsEve.AddHours(10),
         105,
         {newYearsEve.AddHours(12), newYearsEve.AddMinutes(13 * 60 + 59)},
         "Die freie Zeit bis zum nächsten Termin reicht nicht für Anfahrt, Arbeit und Heimfahrt."},
        {newYearsEve.AddHours(15), 45, {monday.AddHours(8), monday.AddMinutes(15 * 60 + 59)}, nextDayBooked, 200},
        {newYearsEve.AddHours(15), 45, {monday.AddHours(10), monday.AddMinutes(15 * 60 + 59)}, dayTooShort, 200},
    };
    for (const Case& expected : cases) {
        // Takes away the item booked for the case before, so that Anna's row holds just the one
        // period that this case describes.
        server.Sql("DELETE FROM KorvaneOrderItem");
        Add<KorvaneOrderItem>({{"EmployeeId", anna->Id},
                               {"OrderId", AddOrder(25, 60)->Id},
                               {"StartDateTime", expected.booked.start},
                               {"EndDateTime", expected.booked.end}});
        const auto order = AddOrder(expected.kilometres, expected.minutes);
        Planning planning;
        EXPECT_TRUE(Await(planning.CalculateSingleOrder(order, anna, expected.drop, false)).empty());
        EXPECT_EQ(order->RatingLastExcludeReason, expected.reason) << expected.drop;
    }

    // Without a working time there is no day to walk over, so this has a reason of its own.
    anna->WorkingTimeId = 0;
    const auto order = AddOrder(12.5, 60);
    Planning planning;
    EXPECT_TRUE(Await(planning.CalculateSingleOrder(order, anna, monday.AddHours(9), false)).empty());
    EXPECT_EQ(order->RatingLastExcludeReason, "Für den Mitarbeiter ist keine Arbeitszeit hinterlegt.");
}

} // namespace korvane
