/*
 * Tests the commands that fill the free time of an employee's row: a new order, a reservation, a
 * route, the best or nearest order and a reviewed tour. A test puts orders on the server, awaits
 * one command and reads the items back, as the order objects in memory may be older than what is
 * stored. Recurring rules are that an item with a follower gives up its ride home, that a team
 * divides the work while the order keeps its total, and that orders taken or locked meanwhile are
 * skipped. What was left out is told through prompts.
 */
#include "planning/operations/board/RowFills.h"
#include "planning/operations/board/NewOrder.h"
#include "store/tables/crm/KorvaneCustomer.h"
#include "store/tables/planning/KorvaneEmployeeReservation.h"
#include "store/tables/staff/KorvaneCompany.h"
#include "support/BoardCommandTest.h"
#include "support/FakeMapServer.h"

namespace korvane {

using namespace planning;
using testing::ElementsAre;

class RowFillsTest : public BoardCommandTest
{
public:
    /// The items of the employee, by start.
    std::vector<KorvaneOrderItemPtr> ItemsOf(const KorvaneEmployeePtr& employee)
    {
        // Sorted by start, so an index into the result is the place on the row and neighbours can
        // be checked for their links.
        return All<I>(Where(&I::EmployeeId, employee->Id), "StartDateTime");
    }

    std::vector<int> OrderIdsOn(const KorvaneEmployeePtr& employee)
    {
        std::vector<int> ids;
        for (const auto& item : ItemsOf(employee))
            ids.push_back(item->OrderId);
        return ids;
    }

    KorvaneOrdersPtr AddOpenOrder(double kilometres, int minutes)
    {
        // The position counts as verified, without which the search for the best orders does not
        // offer an order.
        return AddOrder(kilometres, minutes, {{&O::GeoVerified, 1}});
    }
};

TEST_F(RowFillsTest, ANewOrderOnARowKeepsItsTextsMinutesAndNote)
{
    using C = KorvaneCustomer;
    const auto customer = Add<C>({{&C::Name, "Kunde"}, {&C::City, "Köln"}, {&C::Lat, 51.2}, {&C::Lng, 7.0}});
    const PlanResult result = Await(CreateOrderOnRow({.employee = anna,
                                                      .customerId = customer->Id,
                                                      .orderTypeId = 3,
                                                      .subState = 1,
                                                      .start = At(0, 9),
                                                      .timeNeeded = 90,
                                                      .shortDescription = "kurz",
                                                      .description = "lang",
                                                      .note = "Notiz"},
                                                     prompts));
    ASSERT_TRUE(result.done);
    EXPECT_EQ(result.employeeIds, EmployeeIds{anna->Id});
    const auto order = All<O>().at(0);
    EXPECT_EQ(order->ShortDescription, "kurz");
    EXPECT_EQ(order->Description, "lang");
    EXPECT_EQ(order->CustomerCity, "Köln");
    EXPECT_EQ(order->TimeNeeded, 90);
    EXPECT_EQ(order->OrderSubState, 1);
    // The order becomes due at the start of its item, as no other date is given.
    EXPECT_EQ(order->DueDate, At(0, 9));
    EXPECT_EQ(order->OrderState, int(OrderStateId::Planned));
    const auto item = ItemOf(order);
    EXPECT_EQ(item->SubItem_TimeNeeded, 90);
    EXPECT_EQ(item->OrderItemNote, "Notiz");
    // 90 minutes from 9:00 end with the minute 10:29, since an item's end is the last minute it
    // takes.
    EXPECT_EQ(StoredTimes(item), "07. 09:00-10:29");

    // A refused item leaves no order behind either.
    server.Refuse(Command("INSERT", "KorvaneOrderItem"));
    EXPECT_THROW(Await(CreateOrderOnRow(
                     {.employee = anna, .customerId = customer->Id, .start = At(1, 9), .timeNeeded = 30}, prompts)),
                 WriteError);
    // Still the one order from above: the order is written before its item, so the refused item
    // has to take it back out.
    EXPECT_EQ(All<O>().size(), 1);
    // Here timeNeeded is missing. That is turned down with a plain Error, not with the one for a
    // refused write.
    EXPECT_THROW(Await(CreateOrderOnRow({.employee = anna, .customerId = customer->Id, .start = At(1, 9)}, prompts)),
                 Error);
}

TEST_F(RowFillsTest, AReservationCoversTheClickedDay)
{
    const auto reservation = Await(AddReservation(anna->Id, At(2, 14, 30)));
    const auto stored = Stored(reservation);
    // The time of the tap is dropped. The end is the midnight after the day and not its last
    // minute, unlike the end of an item.
    EXPECT_EQ(stored->StartDate, At(2, 0));
    EXPECT_EQ(stored->EndDate, At(3, 0));
    EXPECT_EQ(stored->Reason, "unbekannt");
    EXPECT_EQ(stored->ReasonColor, "Gelb");
    Await(DeleteReservation(reservation));
    EXPECT_TRUE(All<KorvaneEmployeeReservation>().empty());
}

TEST_F(RowFillsTest, ARoutePlansInItsOrderAndSkipsWhatCannotBePlanned)
{
    const auto before = DropOn(anna, AddOrder(25, 60), At(0, 8));
    const auto first = AddOpenOrder(25, 60);
    const auto locked = AddOrder(25, 60, {{&O::Locked4SimulationBy, 7}});
    const auto third = AddOpenOrder(37.5, 60);
    // Planned by a colleague after the route was chosen.
    const auto taken = AddOpenOrder(25, 60);
    DropOn(bert, taken, At(0, 8));

    // Nothing planned: the item before keeps its ride home.
    Await(PlanRoute(
        {.employee = anna, .orders = {locked}, .start = Stored(before)->EndDateTime, .previousItemId = before->Id},
        prompts));
    EXPECT_FALSE(Stored(before)->SupressHomeRide);

    // Starts where the item before ends, and from its place: that order lies 25 km out, and a
    // degree of latitude is taken as 111.25 km, which gives about 51.22.
    const PlanResult result = Await(PlanRoute({.employee = anna,
                                               .orders = {first, locked, taken, third},
                                               .start = Stored(before)->EndDateTime,
                                               .fromLat = 51 + 25 / 111.25,
                                               .fromLng = 7.0,
                                               .previousItemId = before->Id},
                                              prompts));
    EXPECT_TRUE(result.done);
    // The locked order and the one on Bert's row drop out, and the other two keep their sequence
    // in the route.
    EXPECT_THAT(OrderIdsOn(anna), ElementsAre(before->OrderId, first->Id, third->Id));
    const auto items = ItemsOf(anna);
    EXPECT_GT(items[2]->StartDateTime, items[1]->EndDateTime);
    // The item before and the first of the route each have a follower now, so both drive on
    // instead of home.
    EXPECT_TRUE(items[0]->SupressHomeRide);
    EXPECT_TRUE(items[1]->SupressHomeRide);
    EXPECT_EQ(Stored(locked)->OrderState, int(OrderStateId::New));
}

TEST_F(RowFillsTest, ARouteStoppedByARefusalStillNamesWhatItLeftOut)
{
    const auto planned = AddOpenOrder(12.5, 60);
    const auto locked = AddOrder(25, 60, {{&O::OrderNumber, "L-1"}, {&O::Locked4SimulationBy, 7}});
    const auto refused = AddOrder(37.5, 60, {{&O::OrderNumber, "R-1"}, {&O::GeoVerified, 1}});
    const auto after = AddOrder(50, 60, {{&O::OrderNumber, "A-1"}, {&O::GeoVerified, 1}});
    // The locked order never gets as far as an insert, so the second one belongs to R-1. The order
    // after it would be accepted, but must not be tried any more.
    server.Refuse(Nth(2, Command("INSERT", "KorvaneOrderItem")));
    EXPECT_THROW(
        Await(PlanRoute({.employee = anna, .orders = {planned, locked, refused, after}, .start = At(0, 8)}, prompts)),
        WriteError);
    // The orders of a route are stored one by one. What was planned before the refusal stays,
    // although the call ends with an error.
    EXPECT_THAT(OrderIdsOn(anna), ElementsAre(planned->Id));
    EXPECT_THAT(prompts->messages,
                ElementsAre("Von der Route nicht eingeplant:\nL-1: inzwischen anderweitig eingeplant oder gesperrt\n"
                            "R-1: das Speichern wurde abgelehnt\nA-1: nach der Ablehnung nicht mehr versucht"));

    // A reviewed tour says alike what a refusal left out.
    prompts->messages.clear();
    server.Behave();
    // From here on each insert of an item is refused, so the tour fails at its first order that is
    // not locked.
    server.Refuse(Command("INSERT", "KorvaneOrderItem"));
    for (const auto& order : {refused, after}) {
        // A tour is stored at the times in the order objects, which TourFor would otherwise have
        // filled in.
        order->PlanningStart = At(1, 8);
        order->PlanningEnd = At(1, 8, 59);
    }
    // The locked order is told of in a message of its own. R-1 and A-1 share the second one,
    // though only R-1 was tried.
    EXPECT_THROW(Await(PlanTour(anna, {locked, refused, after}, {}, false, prompts)), WriteError);
    EXPECT_THAT(prompts->messages,
                ElementsAre("Inzwischen anderweitig eingeplant oder gesperrt, daher nicht eingeplant: L-1",
                            "Nicht eingeplant, da das Speichern abgelehnt wurde: R-1, A-1"));
}

TEST_F(RowFillsTest, TheAutomaticFillPlacesTheBestOrdersOneBehindTheOther)
{
    const auto near = AddOpenOrder(12.5, 60);
    const auto far = AddOpenOrder(50, 60);
    // Must not be offered: a child is planned along with its parent and not by itself.
    AddOrder(25, 60, {{&O::GeoVerified, 1}, {&O::ParentOrderNumber, "P"}});
    AddOrder(25, 60); // no verified position

    const PlanResult result =
        Await(FillWithBestOrders({.employee = anna, .start = At(0, 8), .stop = At(0, 16)}, prompts));
    EXPECT_TRUE(result.done);
    const auto ids = OrderIdsOn(anna);
    ASSERT_EQ(ids.size(), 2);
    // Which of the two comes first is left to the rating; the test only asks that the second
    // follows the first.
    EXPECT_THAT(ids, testing::UnorderedElementsAre(near->Id, far->Id));
    const auto items = ItemsOf(anna);
    EXPECT_EQ(items[1]->PreviousOrderItemId, items[0]->Id);
    EXPECT_THAT(History(), ElementsAre("PLANNED eingeplant", "PLANNED eingeplant"));
    // The fill ends because no open order is left, and says so.
    EXPECT_THAT(prompts->messages, ElementsAre("Keine passenden Aufträge vorhanden!"));
}

TEST_F(RowFillsTest, ATeamPlansTheShareAndTheOrderKeepsItsTotal)
{
    const auto order = AddOpenOrder(12.5, 120);
    // Anna and Bert make two persons, so each gets 60 of the 120 minutes. The 60 stand in the
    // items alone, while the order keeps its 120.
    BestOrderFill fill{.employee = anna, .start = At(0, 8), .stop = At(0, 16), .team = {bert}};
    EmployeeIds rows;
    const auto item = Await(PlaceBestOrder(&fill, order, prompts, &rows));
    ASSERT_TRUE(item);
    EXPECT_EQ(Stored(order)->TimeNeeded, 120);
    EXPECT_EQ(Stored(item)->SubItem_TimeNeeded, 60);
    const auto shares = ItemsOf(bert);
    ASSERT_EQ(shares.size(), 1);
    // The share is a sub item that runs in step with Anna's item and points to it as its parent,
    // so the two can be moved or removed together.
    EXPECT_TRUE(shares[0]->IsSubItem && shares[0]->SubItem_IsSychron);
    EXPECT_EQ(shares[0]->SubItemParentOrderItemId, item->Id);
    EXPECT_EQ(rows, (EmployeeIds{anna->Id, bert->Id}));
    // The leading employee is not in the list but counts: one for her and one for Bert. An
    // attendant adds another.
    EXPECT_EQ(PersonCount({bert}), 2);
    bert->HasOneAttendant = true;
    EXPECT_EQ(PersonCount({bert}), 3);
}

TEST_F(RowFillsTest, AnOrderWhoseChildDoesNotFitIsUndoneAndExcluded)
{
    const auto before = DropOn(anna, AddOrder(12.5, 60), At(0, 8));
    DropOn(anna, AddOrder(12.5, 60), At(0, 12));
    // The child needs 300 minutes. Between the two items, and again from the second to the end of
    // the day at 16:00, there are only about 150, which is enough for the parent but not for the
    // child.
    AddOrder(25, 300, {{&O::OrderNumber, "K"}});
    const auto parent = AddOpenOrder(12.5, 60);
    // Saved by id, past the order object that is handed to PlaceBestOrder, so the child has to be
    // found from what the server has.
    Await(Table::SaveValues<O>(parent->Id, {{&O::ChildOrderNumber, "K"}}));
    BestOrderFill fill{.employee = anna, .start = Stored(before)->EndDateTime, .stop = At(0, 16), .team = {bert}};
    EmployeeIds rows;
    EXPECT_FALSE(Await(PlaceBestOrder(&fill, parent, prompts, &rows)));
    // Remembered in the fill, so that the next search does not offer the same order again and run
    // in a circle.
    EXPECT_THAT(fill.excluded, ElementsAre(parent->Id));
    EXPECT_EQ(OrderIdsOn(anna).size(), 2);
    // The parent had been placed before its child failed. All of it must be gone: Anna's item,
    // Bert's share, the planned state and the change to the item before.
    EXPECT_TRUE(ItemsOf(bert).empty());
    EXPECT_EQ(Stored(parent)->OrderState, int(OrderStateId::New));
    EXPECT_FALSE(Stored(before)->SupressHomeRide);
}

TEST_F(RowFillsTest, ANearestOrderIsPlannedAsATeamAndTheItemBeforeDrivesOn)
{
    const auto before = DropOn(anna, AddOrder(12.5, 60), At(0, 8));
    const auto order = AddOrder(25, 90);
    const auto locked = AddOrder(25, 90, {{&O::Locked4SimulationBy, 3}});
    EmployeeIds rows;
    NearestOrderChoice choice{.employee = anna,
                              .orderId = locked->Id,
                              .start = Stored(before)->EndDateTime,
                              .team = {bert},
                              .previousItemId = before->Id};
    // A locked order gives no item, and as nothing follows, the item before still rides home.
    EXPECT_FALSE(Await(PlaceNearestOrder(choice, prompts, &rows)));
    EXPECT_FALSE(Stored(before)->SupressHomeRide);

    choice.orderId = order->Id;
    const auto item = Await(PlaceNearestOrder(choice, prompts, &rows));
    ASSERT_TRUE(item);
    EXPECT_TRUE(Stored(before)->SupressHomeRide);
    // Half of the 90 minutes, as Anna and Bert share the work.
    EXPECT_EQ(Stored(item)->SubItem_TimeNeeded, 45);
    EXPECT_EQ(Stored(order)->TimeNeeded, 90);
    EXPECT_EQ(ItemsOf(bert).size(), 1);
    EXPECT_EQ(rows, (EmployeeIds{anna->Id, bert->Id}));
    EXPECT_THAT(History(), ElementsAre("PLANNED eingeplant", "PLANNED eingeplant"));
}

TEST_F(RowFillsTest, TheFreeRunOfAGapIsTheWorkingTimeAfterWhatIsPlanned)
{
    const LocalTime week = At(0, 0).AddDays(7);
    DropOn(anna, AddOrder(12.5, 60), At(0, 8));
    // A later tap on the same day still begins behind the item, where its ride home would be; the run goes on over
    // the following working days up to the weekend.
    const auto free = Await(FirstFreeRun(anna, At(0, 14), week));
    ASSERT_TRUE(free);
    // The item takes a quarter for the ride and an hour for the work from 8:00 on, so its ride
    // home would begin at 9:15.
    EXPECT_EQ(free->start, At(0, 9, 15));
    // The run has 2325 minutes. Less four full days of eight hours, 405 remain, and from 9:15
    // these reach 16:00, the end of Monday's working time.
    EXPECT_EQ(free->start.AddMinutes(free->minutes - 4 * 8 * 60), At(0, 16));
    // On a free day the run begins with the working time, also when the tap lies later, and ends with the period.
    const auto tuesday = Await(FirstFreeRun(anna, At(1, 11), week));
    ASSERT_TRUE(tuesday);
    EXPECT_EQ(tuesday->start, At(1, 8));
    // Tuesday to Friday at eight hours each; the weekend before the period's end adds nothing.
    EXPECT_EQ(tuesday->minutes, 4 * 8 * 60);
    // The period ends at midnight before Wednesday, so just the eight hours of Tuesday are left.
    const auto lastDay = Await(FirstFreeRun(anna, At(1, 11), At(2, 0)));
    ASSERT_TRUE(lastDay);
    EXPECT_EQ(lastDay->minutes, 8 * 60);
    // Something planned before the tap on that day: only the time behind it is free.
    DropOn(anna, AddOrder(12.5, 60), At(1, 12));
    const auto behind = Await(FirstFreeRun(anna, At(1, 15), week));
    ASSERT_TRUE(behind);
    // 12:00 plus a quarter for the ride and an hour of work. The free morning before the item is
    // not offered, as the tap lies behind it.
    EXPECT_EQ(behind->start, At(1, 13, 15));
}

TEST_F(RowFillsTest, ARouteFromHomeChainsItsOrders)
{
    const auto first = AddOpenOrder(12.5, 60);
    const auto second = AddOpenOrder(25, 60);
    // No item before and no starting point are given, so the first ride starts from Anna's home,
    // and the chain begins with the first order.
    Await(PlanRoute({.employee = anna, .orders = {first, second}, .start = At(0, 8)}, prompts));
    const auto items = ItemsOf(anna);
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items[1]->PreviousOrderItemId, items[0]->Id);
    EXPECT_TRUE(items[0]->SupressHomeRide);
}

TEST_F(RowFillsTest, CandidatesCarryTheCompanysWeightsAndTheTeamSize)
{
    using C = KorvaneCompany;
    const auto company = Add<C>({{&C::RatingFaktorDriveTimeToHome, 1},
                                 {&C::RatingFaktorMinutesToFinishOfDay, 2},
                                 {&C::RatingFaktorOrderEndsInSameWeek, 3},
                                 {&C::RatingFaktorDrivingTime2TotalTime, 4},
                                 {&C::RatingFaktorLatestDate, 5}});
    anna->CompanyId = company->Id;
    const auto order = AddOpenOrder(12.5, 60);
    // Set as if an earlier run had dealt with the order, to show that PrepareOrders resets it.
    // Otherwise the order would be passed over.
    order->IsHandled = true;
    Await(PrepareOrders({order}, anna, 3));
    EXPECT_EQ(order->RatingFaktorDriveTimeToHome, 1);
    EXPECT_EQ(order->RatingFaktorMinutesToFinishOfDay, 2);
    EXPECT_EQ(order->RatingFaktorOrderEndsInSameWeek, 3);
    EXPECT_EQ(order->RatingFaktorDrivingTime2TotalTime, 4);
    EXPECT_EQ(order->RatingFaktorLatestDate, 5);
    EXPECT_FALSE(order->IsHandled);
    EXPECT_EQ(order->MultiEmployeesCount, 3);

    // The weights steer the fill: without any the engine rates nothing, so nothing is offered.
    Await(Table::SaveValues<C>(company->Id, {{&C::RatingFaktorDriveTimeToHome, 0},
                                             {&C::RatingFaktorMinutesToFinishOfDay, 0},
                                             {&C::RatingFaktorOrderEndsInSameWeek, 0},
                                             {&C::RatingFaktorDrivingTime2TotalTime, 0},
                                             {&C::RatingFaktorLatestDate, 0}}));
    std::vector<LocalTime> searched;
    // The callback gets the day that is searched, at midnight and not at the start of the gap. The
    // two searches below call it once each, hence the two equal entries at the end.
    const BestOrderFill fill{.employee = anna, .start = At(0, 8), .stop = At(0, 16), .searching = [&](LocalTime day) {
                                 searched.push_back(day);
                             }};
    const auto unweighted = Await(BestOrdersFor(fill));
    Await(Table::SaveValues<C>(company->Id, {{&C::RatingFaktorDriveTimeToHome, 1}}));
    const auto weighted = Await(BestOrdersFor(fill));
    // Without weights the list may be empty or hold orders with some rating, and both count as
    // unweighted. With a weight there must be an order, as at(0) throws on an empty list.
    EXPECT_NE(unweighted.empty() ? 0.0 : unweighted[0]->Rating(), weighted.at(0)->Rating());
    EXPECT_THAT(searched, ElementsAre(At(0, 0), At(0, 0)));
}

TEST_F(RowFillsTest, AReviewedTourIsStoredWhereTheEnginePutIt)
{
    const auto first = AddOpenOrder(12.5, 60);
    const auto second = AddOpenOrder(25, 60);
    const auto taken = AddOpenOrder(37.5, 30);
    auto tour = Await(TourFor({.employee = anna, .start = At(0, 8), .stop = At(0, 16)}));
    ASSERT_EQ(tour.size(), 3);
    for (const auto& order : tour)
        order->RatingDrivingTime = 14.5; // as the route of the review has it
    // Meanwhile an automatic run has locked one of them, and a colleague has described another.
    Await(Table::SaveValues<O>(taken->Id, {{&O::Locked4SimulationBy, 9}}));
    Await(Table::SaveValues<O>(first->Id, {{&O::ShortDescription, "vom Kollegen"}}));

    const PlanResult result = Await(PlanTour(anna, tour, {}, true, prompts));
    EXPECT_TRUE(result.done);
    EXPECT_THAT(OrderIdsOn(anna), testing::UnorderedElementsAre(first->Id, second->Id));
    for (const auto& order : tour) {
        if (order->Id == taken->Id)
            continue;
        const auto item = ItemOf(order);
        // Start and end are taken from the review unchanged. The item is not fitted in anew, even
        // though its minutes now include the drive.
        EXPECT_EQ(item->StartDateTime, order->PlanningStart);
        EXPECT_EQ(item->EndDateTime, order->PlanningEnd);
        EXPECT_EQ(item->SubItem_TimeNeeded, 74); // 60 + 14.5, the half to even
        EXPECT_EQ(item->DrivingTimeToCustomer, 14.5);
        EXPECT_EQ(item->DistributedId, -1);
        const auto stored = Stored(order);
        // The true given to PlanTour releases the orders at once; with false, as in the next test,
        // they are only planned.
        EXPECT_EQ(stored->OrderState, Released);
        EXPECT_EQ(stored->SimulationId, -1);
    }
    EXPECT_EQ(Stored(taken)->OrderState, int(OrderStateId::New));
    // Would hold the old text if the whole order object were saved instead of just the values that
    // planning changes.
    EXPECT_EQ(Stored(first)->ShortDescription, "vom Kollegen");
    ASSERT_EQ(prompts->messages.size(), 1);
    EXPECT_THAT(prompts->messages[0].toStdString(), testing::HasSubstr("nicht eingeplant"));
}

TEST_F(RowFillsTest, AReviewedTourForATeamGivesEachTheShare)
{
    const auto order = AddOpenOrder(12.5, 120);
    auto tour = Await(TourFor({.employee = anna, .start = At(0, 8), .stop = At(0, 16), .team = {bert}}));
    ASSERT_EQ(tour.size(), 1);
    // The drive is added after the division: 120 minutes for two are 60 each, and with 15 of
    // driving the item has 75.
    tour[0]->RatingDrivingTime = 15;
    const PlanResult result = Await(PlanTour(anna, tour, {bert}, false, prompts));
    EXPECT_EQ(result.employeeIds, (EmployeeIds{anna->Id, bert->Id}));
    const auto item = ItemOf(order);
    EXPECT_EQ(item->SubItem_TimeNeeded, 75);
    const auto shares = ItemsOf(bert);
    ASSERT_EQ(shares.size(), 1);
    EXPECT_TRUE(shares[0]->SubItem_IsSychron);
    // The share has to run at the same time as Anna's item, although Bert was not part of the
    // route.
    EXPECT_EQ(shares[0]->StartDateTime, item->StartDateTime);
    EXPECT_EQ(Stored(order)->TimeNeeded, 120);
    EXPECT_EQ(Stored(order)->OrderState, Planned);
}

TEST_F(RowFillsTest, ARouteEndsWithTheRoutedRideHome)
{
    // Has to live until the end of the test, since the rides are asked for while PlanRoute runs.
    FakeMapServer router(MapService::Routing);
    // Every drive takes 50 minutes on the road: more than three quarters, which the estimate would not give.
    router.respond = [](const QString&) {
        // 3000 seconds are 50 minutes, which become three full quarters. The estimate for 12.5 km
        // is a single quarter, so a 3 in the parts can only come from the router.
        return MapService::Answer{
            200,
            R"({"code":"Ok","routes":[{"legs":[{"duration":3000,"distance":20000}],"geometry":{"coordinates":[]}}]})"};
    };
    const auto first = AddOpenOrder(12.5, 60);
    const auto last = AddOpenOrder(12.5, 60);
    Await(PlanRoute({.employee = anna, .orders = {first, last}, .start = At(0, 8)}, prompts));
    EXPECT_THAT(Stored(ItemOf(last))->TimePartsInfo.toStdString(), testing::EndsWith("TimeToHome:3"));
    // The first order is followed by another, so the routed ride home belongs to the last one
    // alone.
    EXPECT_THAT(Stored(ItemOf(first))->TimePartsInfo.toStdString(), testing::Not(testing::HasSubstr("TimeToHome:3")));
}

} // namespace korvane
