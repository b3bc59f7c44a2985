/*
 * Checks how orders are shared out among employees, laid out over numbered working days and then
 * written to real dates. AutoDistribute picks the employee, SortOrders sets day and minutes on the
 * order objects, and PutOrdersOnTimeline maps day numbers to free days and stores items. The first
 * tests work on objects in memory; the fixture's tests use the store and cover holidays, absences
 * and orders that changed meanwhile. Orders are shared pointers, so a layout shows in the caller's
 * own objects.
 */
#include "planning/operations/DayDistribution.h"

#include "geo/GeoCoordinate.h"
#include "store/OrderStateId.h"
#include "store/tables/crm/KorvaneCustomer.h"
#include "store/tables/orders/KorvaneOrderItem.h"
#include "store/tables/orders/KorvaneOrders.h"
#include "store/tables/planning/KorvaneAbsence.h"
#include "store/tables/planning/KorvaneCalendarEntry.h"
#include "store/tables/staff/KorvaneCompany.h"
#include "store/tables/staff/KorvaneEmployee.h"
#include "support/FakeMapServer.h"
#include "support/StoreTest.h"

namespace korvane::planning {
namespace {

/// 12.5 km due north are 15 minutes at the distribution's speed.
constexpr double QuarterNorth = 12.5 / DistanceCalculator::KmPerDegree;

// All employees and orders lie on longitude 7, so distances depend on the latitude alone. The
// default hours give 480 minutes a day with a limit of 540.
KorvaneEmployeePtr Employee(int id, int region, double lat, double hours = 8, double maxHours = 9)
{
    auto employee = std::make_shared<KorvaneEmployee>();
    employee->Id = id;
    employee->ServiceRegionId = region;
    employee->Lat = lat;
    employee->Lng = 7;
    employee->HoursPerDay = hours;
    employee->MaxHoursPerDay = maxHours;
    return employee;
}

KorvaneOrdersPtr Order(int id, int minutes, double lat = 51, int region = 1)
{
    auto order = std::make_shared<KorvaneOrders>();
    order->Id = id;
    order->TimeNeeded = minutes;
    order->CustomerLat = lat;
    order->CustomerLng = 7;
    order->ServiceRegionId = region;
    return order;
}

/// Where each order lies: day, start, end day, end.
std::vector<std::tuple<int, double, int, double>> Laid(const std::vector<KorvaneOrdersPtr>& orders)
{
    std::vector<std::tuple<int, double, int, double>> laid;
    for (const auto& order : orders)
        laid.emplace_back(order->DayNumber, order->DayStartMinutes, order->EndDayNumber, order->EndDayRemainingMinutes);
    return laid;
}

// SortOrders works on a copy of the list but on the same order objects. The returned list
// therefore keeps the caller's sequence, and orders[2] is the third order passed in, wherever it
// was laid.
std::vector<KorvaneOrdersPtr> LayOut(KorvaneEmployeePtr employee, std::vector<KorvaneOrdersPtr> orders)
{
    std::vector<EmployeeOrder> entries{{employee->Id, employee, orders}};
    SortOrders(entries);
    return orders;
}

TEST(DayDistribution, TravelIsRoundedUpToQuartersAndIsNeverNothing)
{
    // At 50 km/h, 7 km take 8.4 minutes and become 15, while 13 km take 15.6 and become 30.
    // Exactly 12.5 km stay at 15, and no distance at all still costs a quarter.
    for (const auto& [km, minutes] : {std::pair(7.0, 15.0), {13.0, 30.0}, {12.5, 15.0}, {0.0, 15.0}})
        EXPECT_EQ(TravelMinutes(51, 7, 51 + km / DistanceCalculator::KmPerDegree, 7, 50), minutes) << km;
    EXPECT_EQ(TravelMinutes(51.123456, 7.654321, 51.123456, 7.654321, 50), 15);
}

TEST(DayDistribution, ALongOrderSpillsIntoTheNextDays)
{
    // 600 minutes exceed the limit of 540, so the first day takes 480 and the second the other
    // 120. The next stop starts after 15 minutes of travel at 135. The third would run from 210 to
    // 710, so it moves to day 3, where its 500 minutes stay within 540 and are not split.
    const auto laid = LayOut(Employee(1, 1, 51), {Order(1, 600), Order(2, 60, 51 + QuarterNorth), Order(3, 500)});
    EXPECT_EQ(Laid(laid),
              (std::vector<std::tuple<int, double, int, double>>{{1, 0, 2, 120}, {2, 135, 2, 195}, {3, 0, 3, 500}}));
}

TEST(DayDistribution, TheSpillLimitIsTheLargerOfTheHoursAndNonsenseMeansTheDefaults)
{
    // The maximum of 9 hours is below the normal 10, so the limit is 600 minutes and 570 fit into
    // one day; a limit of 540 would have split them.
    EXPECT_EQ(Laid(LayOut(Employee(1, 1, 51, 10, 9), {Order(1, 570)})),
              (std::vector<std::tuple<int, double, int, double>>{{1, 0, 1, 570}}));
    // Negative hours fall back to 8 and 9, which gives the same split of 600 into 480 and 120 as
    // above.
    EXPECT_EQ(Laid(LayOut(Employee(1, 1, 51, -1, -2), {Order(1, 600)})),
              (std::vector<std::tuple<int, double, int, double>>{{1, 0, 2, 120}}));
}

TEST(DayDistribution, LaterStopsGoToTheLargestShareOfTravelThatFits)
{
    // 380 minutes leave 100: 60 with 15 minutes of travel lose to 30 with 30; 90 with 15 does not fit.
    const auto orders = LayOut(Employee(1, 1, 51), {Order(1, 380), Order(2, 60, 51 + QuarterNorth),
                                                    Order(3, 30, 51 + 2 * QuarterNorth), Order(4, 90, 51 + 0.0001)});
    // The gap is measured against the normal 480 minutes, not the limit of 540, or the 90 minutes
    // would fit as well. The chosen stop starts at 380 + 30 = 410 and ends at 440. The 40 minutes
    // left are too few for 15 of travel and 60 of work, so the second order goes to day 2.
    EXPECT_EQ(orders[2]->DayNumber, 1);
    EXPECT_EQ(orders[2]->DayStartMinutes, 410);
    EXPECT_EQ(orders[2]->RatingDrivingTime, 30);
    EXPECT_EQ(orders[1]->DayNumber, 2);

    // A second order at the same address follows on the same day.
    const auto same = LayOut(Employee(1, 1, 51), {Order(1, 120), Order(2, 60)});
    EXPECT_EQ(same[1]->DayNumber, 1);
    // The same address still costs the smallest travel time of a quarter: 120 + 15 = 135.
    EXPECT_EQ(same[1]->DayStartMinutes, 135);

    // A short first stop fills its day.
    const auto shortFirst = LayOut(Employee(1, 1, 51), {Order(1, 45), Order(2, 30)});
    // 45 + 15 + 30 = 90 minutes would fit easily, yet the second order is put on the next day.
    EXPECT_EQ(shortFirst[1]->DayNumber, 2);
}

TEST(DayDistribution, OrdersGoToThePreferredOrElseTheNearestEmployeeOfTheirRegion)
{
    const std::vector<KorvaneEmployeePtr> employees{Employee(1, 1, 52), Employee(2, 1, 51.5), Employee(3, 1, 51.5),
                                                    Employee(4, 2, 51)};
    // The preferred employee 4 belongs to region 2, so the preference outweighs the region.
    // Employee 99 does not exist, so that order goes to the nearest one in region 1: 2 and 3 are
    // equally near, and the first in the list gets it.
    const auto preferred = Order(1, 60, 51, 1);
    preferred->PreferredEmployeeId = 4;
    const auto strangerPreferred = Order(2, 60, 51, 1);
    strangerPreferred->PreferredEmployeeId = 99;
    const auto noRegion = Order(3, 60, 51, 0);
    const auto emptyRegion = Order(4, 60, 51, 7);
    const auto entries = AutoDistribute(employees, {preferred, strangerPreferred, noRegion, emptyRegion});
    EXPECT_EQ(entries[3].Orders, std::vector{preferred});
    EXPECT_EQ(entries[1].Orders, std::vector{strangerPreferred});
    EXPECT_TRUE(entries[0].Orders.empty() && entries[2].Orders.empty());
    // Without a region, or with one that has no employee, an order is left unhandled instead of
    // going to someone elsewhere.
    EXPECT_FALSE(noRegion->IsHandled || emptyRegion->IsHandled);
}

TEST(DayDistribution, TakesTheStatesFromWhichOrdersArePlannedAndNoOther)
{
    // New, taken back to be planned anew, and rejected by the employee. A part-planned split order has its own
    // distribution of minutes.
    const std::set<int> plannable{OrderStateId::New, OrderStateId::StornoAndPlanNew, OrderStateId::RejectRequested};
    // The loop runs through every number from None to RejectRequested, so a state between them
    // that starts to be accepted fails here. An empty reason means that the order may be
    // distributed.
    for (int state = OrderStateId::None; state <= OrderStateId::RejectRequested; ++state) {
        KorvaneOrders order;
        order.OrderState = state;
        EXPECT_EQ(WhyNotDistributed(order).isEmpty(), plannable.contains(state)) << state;
    }
}

TEST(DayDistribution, FreeDaysLeaveOutWeekendsHolidaysAndEveryDayOfABusySpan)
{
    const LocalTime saturday(2030, 1, 5);
    BusyDays busy;
    busy.holidays = {LocalTime(2030, 1, 8)};
    // The span begins at 8:00 on the 9th and ends at 17:00 on the 11th, yet it blocks those days
    // entirely. With the holiday on the 8th and the weekend of the 12th and 13th, the 7th and 14th
    // remain. The 14th is nine days after the start, so the last day counts.
    busy.spans = {{LocalTime(2030, 1, 9, 8, 0), LocalTime(2030, 1, 11, 17, 0)}};
    EXPECT_EQ(FreeWorkingDays(saturday, 9, busy), (std::vector{LocalTime(2030, 1, 7), LocalTime(2030, 1, 14)}));
}

// Stores one employee whose company uses holiday calendar 5, with a holiday on 8 January 2030 and
// an absence on the 9th and 10th. From Monday the 7th, the first free days are thus the 7th, 11th
// and 14th.
class DayDistributionStoreTest : public StoreTest
{
protected:
    DayDistributionStoreTest()
    {
        using R = KorvaneEmployee;
        employee = Add<R>({{&R::LastName, "Fahrer"}, {&R::Lat, 51.0}, {&R::Lng, 7.0}, {&R::CompanyId, company->Id}});
        Add<KorvaneCalendarEntry>(
            {{&KorvaneCalendarEntry::CalendarId, 5}, {&KorvaneCalendarEntry::CalendarDate, LocalTime(2030, 1, 8)}});
        Add<KorvaneAbsence>({{&KorvaneAbsence::EmployeeId, employee->Id},
                             {&KorvaneAbsence::StartDateTime, LocalTime(2030, 1, 9, 0, 0)},
                             {&KorvaneAbsence::EndDateTime, LocalTime(2030, 1, 10, 23, 0)}});
    }

    KorvaneOrdersPtr AddOrder(int minutes, int state = OrderStateId::New, int lockedBy = 0) const
    {
        using R = KorvaneOrders;
        // The order number is built from the minutes, so orders need different minutes to be told
        // apart in the messages.
        const auto order = Add<R>({{&R::OrderNumber, QString("A%1").arg(minutes)},
                                   {&R::TimeNeeded, minutes},
                                   {&R::OrderState, state},
                                   {&R::Locked4SimulationBy, lockedBy},
                                   {&R::CustomerLat, 51.0},
                                   {&R::CustomerLng, 7.0},
                                   {&R::ServiceRegionId, 1}});
        return order;
    }

    std::vector<EmployeeOrder> LaidOut(std::vector<KorvaneOrdersPtr> orders) const
    {
        std::vector<EmployeeOrder> entries{{employee->Id, employee, orders}};
        SortOrders(entries);
        return entries;
    }

    // Declared before the employee and set by its initializer, so the company exists when the
    // constructor body needs its id.
    KorvaneCompanyPtr company = Add<KorvaneCompany>({{&KorvaneCompany::LegalHolidayCalendarId, 5}});
    KorvaneEmployeePtr employee;
};

TEST_F(DayDistributionStoreTest, WritesTheWeekAroundAHolidayAndAnAbsenceAndNamesWhatItLeftOut)
{
    const auto first = AddOrder(600);
    const auto second = AddOrder(480);
    const auto planned = AddOrder(470);
    const auto locked = AddOrder(460, OrderStateId::New, 77);
    // Changes the row behind the object's back: the copy in memory still says New, so the writing
    // has to notice the stored state.
    server.Sql(QString("UPDATE KorvaneOrders SET OrderState = 2 WHERE Id = %1").arg(planned->Id));

    const DistributionWritten written =
        Await(PutOrdersOnTimeline(LaidOut({first, second, planned, locked}), LocalTime(2030, 1, 7)));
    EXPECT_EQ(written.written, 2);
    EXPECT_EQ(written.notWritten.size(), 2);
    EXPECT_TRUE(written.notWritten.join("\n").contains("A460"));

    const auto items = All<KorvaneOrderItem>({}, "Id");
    ASSERT_EQ(items.size(), 2);
    // Monday, then Tuesday is a holiday and Wednesday and Thursday an absence.
    EXPECT_EQ(items[0]->StartDateTime, LocalTime(2030, 1, 7, 8, 0));
    // Day 2 is the next free day, Friday the 11th, and the 120 minutes left from 600 end at 10:00.
    // The second order fills day 3, which is Monday the 14th.
    EXPECT_EQ(items[0]->EndDateTime, LocalTime(2030, 1, 11, 10, 0));
    EXPECT_EQ(items[1]->StartDateTime, LocalTime(2030, 1, 14, 8, 0));
    EXPECT_EQ(items[0]->DistributedId, written.distributeId);
    EXPECT_EQ(Stored(first)->OrderState, OrderStateId::Planned);
    EXPECT_EQ(Stored(planned)->OrderState, OrderStateId::Planned);
    EXPECT_EQ(Stored(locked)->OrderState, OrderStateId::New);
}

TEST_F(DayDistributionStoreTest, AnItemOrAnAbsenceWithoutAnEndBlocksItsFirstDay)
{
    using Item = KorvaneOrderItem;
    Add<Item>({{&Item::EmployeeId, employee->Id}, {&Item::StartDateTime, LocalTime(2030, 1, 14, 8, 0)}});
    Add<KorvaneAbsence>(
        {{&KorvaneAbsence::EmployeeId, employee->Id}, {&KorvaneAbsence::StartDateTime, LocalTime(2030, 1, 16, 0, 0)}});
    // Besides the holiday on the 8th and the absence of the 9th and 10th.
    EXPECT_EQ(
        Await(CreateEmployeeTimeLine(employee, LocalTime(2030, 1, 7), 10)),
        (std::vector{LocalTime(2030, 1, 7), LocalTime(2030, 1, 11), LocalTime(2030, 1, 15), LocalTime(2030, 1, 17)}));
}

TEST_F(DayDistributionStoreTest, ARefusedStateTakesTheItemBackAndBeyondTheFreeDaysNothingIsWritten)
{
    const auto order = AddOrder(60);
    // If the order's new state cannot be saved, no item may remain, or the order would be on the
    // board while still counting as New.
    server.Refuse(Command("UPDATE", "KorvaneOrders"));
    DistributionWritten written = Await(PutOrdersOnTimeline(LaidOut({order}), LocalTime(2030, 1, 7)));
    EXPECT_EQ(written.notWritten.size(), 1);
    EXPECT_EQ(All<KorvaneOrderItem>().size(), 0);
    EXPECT_EQ(Stored(order)->OrderState, OrderStateId::New);

    server.Behave();
    auto far = LaidOut({order});
    // Set after the layout, which writes these numbers itself. The entries share the order object,
    // so the change reaches them. Day 500 lies beyond the free days that are looked up.
    order->DayNumber = order->EndDayNumber = 500;
    written = Await(PutOrdersOnTimeline(far, LocalTime(2030, 1, 7)));
    // value(0) gives an empty string for an empty list, so a missing message fails the check
    // instead of ending the run.
    EXPECT_TRUE(written.notWritten.value(0).contains("keine freien Arbeitstage"));
    EXPECT_EQ(All<KorvaneOrderItem>().size(), 0);
}

TEST_F(DayDistributionStoreTest, AnOrderThatAColleaguePlansInTheMeantimeIsNotWrittenAgain)
{
    const auto order = AddOrder(60);
    // The writing stops at its first query of KorvaneOrders, and the colleague's change is stored
    // in that gap. Waiting for the held request makes sure that it does not come too early.
    server.Hold(Nth(1, Command("QUERY", "KorvaneOrders")));
    Task<DistributionWritten> writing = PutOrdersOnTimeline(LaidOut({order}), LocalTime(2030, 1, 7));
    ASSERT_TRUE(Eventually([&] { return server.HeldCount() == 1; }));
    server.Sql(
        QString("UPDATE KorvaneOrders SET OrderState = %1 WHERE Id = %2").arg(OrderStateId::Planned).arg(order->Id));
    server.Release();
    const DistributionWritten written = Await(std::move(writing));
    EXPECT_EQ(written.written, 0);
    EXPECT_THAT(written.notWritten.join(u'|').toStdString(), testing::HasSubstr("anderen Benutzer"));
    EXPECT_EQ(All<KorvaneOrderItem>().size(), 0);
}

TEST_F(DayDistributionStoreTest, AnOrderWhoseCustomerCannotBeFoundKeepsItsOwnPosition)
{
    FakeMapServer geocoder(MapService::Geocoding);
    // The geocoder answers with an error, so the customer's address gets no coordinates.
    geocoder.Answer(503, "");
    using C = KorvaneCustomer;
    const auto customer =
        Add<C>({{&C::Name, "Neu"}, {&C::Zip, "48143"}, {&C::City, "Münster"}, {&C::ServiceRegionId, 3}});
    const auto order = AddOrder(60);
    order->CustomerId = customer->Id;
    order->CustomerZip = "44135";
    Await(GetCustomers4Orders({order}));
    // The order's zip stays with its position, since the customer's zip would not match the old
    // coordinates. The region does come from the customer, 3 instead of 1, and the customer's
    // stored latitude stays 0.
    EXPECT_EQ(order->CustomerLat, 51.0);
    EXPECT_EQ(order->CustomerZip, "44135");
    EXPECT_EQ(order->ServiceRegionId, 3);
    EXPECT_EQ(Stored(customer)->Lat, 0);
}

} // namespace
} // namespace korvane::planning
