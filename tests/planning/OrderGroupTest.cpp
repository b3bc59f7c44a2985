/*
 * Checks how a tour spreads its orders over working days, and the texts that sum up its hours. The
 * tours are built in memory without a server, and CalculatePlanningDays writes the planned times
 * into the orders themselves.
 */
#include "planning/engine/OrderGroup.h"
#include "store/tables/orders/KorvaneOrders.h"
#include "store/tables/staff/KorvaneEmployee.h"
#include "store/tables/staff/KorvaneWorkingTime.h"
#include "support/Testing.h"

namespace korvane {
namespace {

constexpr LocalTime Monday(2030, 1, 7);

/// Every order is half an hour's ride from home and from the stop before.
OrderGroup TourOf(std::initializer_list<int> minutes)
{
    OrderGroup tour;
    tour.Employee = std::make_shared<KorvaneEmployee>();
    tour.StartDate = Monday;
    tour.MaxCapacityDays = 5;
    for (const int timeNeeded : minutes) {
        const auto& order = tour.Orders.emplace_back(std::make_shared<KorvaneOrders>());
        order->TimeNeeded = timeNeeded;
        order->TimeTo = 30;
        order->CustomerLat = 0.22;
    }
    return tour;
}

} // namespace

TEST(OrderGroup, WorksThroughTheDays)
{
    OrderGroup tour = TourOf({120, 120, 600});
    tour.CalculatePlanningDays();

    // The day begins at 08:00; half an hour's ride and 120 minutes of work lead to 10:30.
    EXPECT_EQ(tour.Orders[1]->PlanningStart, Monday.AddHours(10.5));
    EXPECT_EQ(tour.Orders[1]->TimeToHome, 0);
    // 120 minutes on Monday, 480 and the ride out on Tuesday.
    EXPECT_EQ(tour.Orders[2]->PlanningStart, Monday.AddHours(13));
    // Tuesday runs from 08:00 with 30 minutes of riding and 480 of work, until 16:30.
    EXPECT_EQ(tour.Orders[2]->PlanningEnd, Monday.AddDays(1).AddHours(16.5));
    EXPECT_EQ(tour.Orders[2]->RatingTimeCommute, 60);
    EXPECT_EQ(tour.Orders[2]->TimeToHome, 30);
}

TEST(OrderGroup, ADayWithoutFrameEndsAtItsRegularEnd)
{
    OrderGroup tour = TourOf({420, 60});
    tour.Employee->MinimumRemaingTime4NewOrder = 90;
    tour.Employee->DrivingMinutesLimitHomeRide = 30;
    const auto week = tour.Employee->WorkingTime = std::make_shared<KorvaneWorkingTime>();
    week->Begin01 = week->Begin02 = "7:30";
    week->End01 = week->End02 = "16:15";
    // A frame end of 00:00 counts as not set, so Monday ends at 16:15.
    week->FrameEnd01 = "00:00";
    tour.CalculatePlanningDays();

    // 07:30 plus 30 and 420 minutes is 15:00. The 75 minutes left are fewer than the required 90,
    // so the next order waits until Tuesday.
    EXPECT_EQ(tour.Orders[0]->PlanningEnd, Monday.AddHours(15));
    EXPECT_EQ(tour.Orders[0]->TimeToHome, 0);
    EXPECT_EQ(tour.Orders[1]->PlanningStart, Monday.AddDays(1).AddHours(7.5));
}

TEST(OrderGroup, TextsAndATourWithoutDays)
{
    OrderGroup tour = TourOf({1440, 65});
    tour.MaxCapacityDays = 0;
    tour.CalculatePlanningDays();

    EXPECT_FALSE(tour.Orders[0]->PlanningStart.IsSet());
    // The 1505 minutes are 25 hours and 5 minutes; the minutes are not padded with a zero.
    EXPECT_EQ(tour.WorkingHoursString(), "( 25:5 h)");
    EXPECT_EQ(TourOf({400, 35}).TotalHoursString(), "(tr: 0,75 h / ta: 7,25 h)");
}

} // namespace korvane
