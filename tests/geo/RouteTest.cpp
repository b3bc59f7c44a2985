/*
 * Tests tours and driving routes from the solver up to the messages a user reads. The solver is
 * compared with brute force and with ShortestClosedTour. For the route tests a fake server
 * answers: a tour first asks for a table of distances, solves the order of the stops from it and
 * then requests the road through them in that order. NoRouteError and RouterUnavailableError are
 * kept apart, while CalculateRideTime turns both into -1. The last test sets up no server and gets
 * an estimate.
 */
#include "geo/BingRouteHelper.h"
#include "store/RecordSignals.h"
#include "store/tables/orders/KorvaneOrders.h"
#include "support/FakeMapServer.h"
#include "support/Testing.h"

#include <numeric>
#include <random>

namespace korvane {
namespace {

using testing::ElementsAre;

KorvaneOrdersPtr OrderAt(int id, double lat, double lng)
{
    const auto order = std::make_shared<KorvaneOrders>();
    order->Id = id;
    order->CustomerLat = lat;
    order->CustomerLng = lng;
    // Set so that the last test can see the orders beyond the limit being deselected.
    order->IsSelected = true;
    return order;
}

TEST(TourSolver, EqualsBruteForceOnLopsidedCosts)
{
    // Without a seed the generator yields the same numbers in each run, so a failure can be
    // repeated. The costs are whole numbers from 0 to 99, whose sums a double holds exactly, so
    // tours can be compared with EXPECT_EQ.
    std::mt19937 random;
    for (int stops = 1; stops <= 8; ++stops) {
        CostMatrix costs(stops, std::vector<double>(stops));
        for (std::vector<double>& row : costs)
            std::ranges::generate(row, [&] { return random() % 100; });

        for (const TourShape shape : {TourShape::Closed, TourShape::Open}) {
            Tour tour(stops);
            std::iota(tour.begin(), tour.end(), 0);
            const Tour solved = SolveTour(costs, shape);
            ASSERT_TRUE(std::ranges::is_permutation(solved, tour));
            double shortest = TourCost(costs, tour, shape);
            // Stop 0 stays in front and only the rest is permuted, which makes 5040 tours for 8
            // stops. The permutations are complete only because tour starts out sorted; its own
            // cost is taken before the loop.
            while (std::next_permutation(tour.begin() + 1, tour.end()))
                shortest = std::min(shortest, TourCost(costs, tour, shape));
            EXPECT_EQ(TourCost(costs, solved, shape), shortest);
        }
    }
}

TEST(TourSolver, TheSearchForLongerToursFindsTheShortestToo)
{
    std::mt19937 random;
    // With 15 stops there are 14!, about 87 billion, orders, too many to try, so
    // ShortestClosedTour serves as the measure instead.
    for (int stops = 13; stops <= 15; ++stops) {
        for (int run = 0; run < 2; ++run) {
            CostMatrix costs(stops, std::vector<double>(stops));
            for (std::vector<double>& row : costs)
                std::ranges::generate(row, [&] { return random() % 100; });
            EXPECT_EQ(TourCost(costs, SolveTour(costs, TourShape::Closed), TourShape::Closed),
                      TourCost(costs, ShortestClosedTour(costs), TourShape::Closed))
                << stops;

            // The shortest open tour is the shortest closed one when the way home costs nothing.
            const Tour open = SolveTour(costs, TourShape::Open);
            // A row holds the costs from one stop, so its first entry is the way back to stop 0.
            // It may be cleared only after the open tour has been solved on the real costs.
            for (std::vector<double>& row : costs)
                row.front() = 0;
            EXPECT_EQ(TourCost(costs, open, TourShape::Open),
                      TourCost(costs, ShortestClosedTour(costs), TourShape::Closed))
                << stops;
        }
    }
}

TEST(Route, EveryStopKeepsItsLegEvenWhenTheRoadEndsElsewhere)
{
    FakeMapServer server(MapService::Routing);
    server.respond = [](const QString& target) -> MapService::Answer {
        // Rows are starting points. Start, second, first and back costs three times 1000, while
        // the other direction begins with 9000 and then meets null, a pair without a way. The
        // solver must therefore swap the two orders.
        if (target.startsWith("/table"))
            return {200, R"({"code":"Ok","distances":[[0,9000,1000],[1000,0,null],[9000,1000,0]]})"};
        return {200, R"({"code":"Ok","routes":[{"geometry":{"coordinates":[[7,52],[7.5,52.5]]},
            "legs":[{"duration":659,"distance":1000},{"duration":120,"distance":1000},{"duration":61,"distance":500}]}]})"};
    };
    const KorvaneOrdersPtr first = OrderAt(1, 52.1, 7.1), second = OrderAt(2, 52.2, 7.2);

    const OrderTour tour = Await(BingRouteHelper::CreateRoute({52, 7}, {first, second}));

    // Positions are given as latitude and longitude, but the server expects the longitude first.
    EXPECT_THAT(server.targets,
                ElementsAre("/table/v1/driving/7.000000,52.000000;7.100000,52.100000;7.200000,52.200000"
                            "?annotations=distance",
                            "/route/v1/driving/7.000000,52.000000;7.200000,52.200000;7.100000,52.100000;"
                            "7.000000,52.000000?overview=full&geometries=geojson&continue_straight=false"));
    EXPECT_THAT(tour.OrdersResult, ElementsAre(second, first));
    // The 659 seconds of the first leg count as 10 whole minutes. The third leg, 61 seconds back
    // to the start, belongs to no order but enters the total: 659 + 120 + 61 = 840 seconds, or 14
    // minutes.
    EXPECT_EQ(second->RatingDrivingTime, 10);
    EXPECT_EQ(first->RatingDrivingTime, 2);
    EXPECT_DOUBLE_EQ(tour.RouteResult.Minutes(), 14);
    EXPECT_EQ(tour.RouteResult.BoundingBox().north, 52.5);
    EXPECT_FALSE(tour.RouteResult.isEstimate);
}

TEST(Route, NoWayAndNoServiceAreDifferentErrors)
{
    FakeMapServer server(MapService::Routing);
    const std::vector<Position> stops{{52, 7}, {53, 8}};

    // The code in the body decides, not the status: 400 with NoRoute means that there is no way,
    // while 400 with another code below counts as an outage.
    server.Answer(400, R"({"code":"NoRoute"})");
    EXPECT_THROW(Await(Router::GetDrivingRoute(stops)), NoRouteError);
    server.Answer(200, R"({"code":"Ok","routes":[]})");
    EXPECT_THROW(Await(Router::GetDrivingRoute(stops)), NoRouteError);
    // The same answer lacks the distances, so for this request it is unusable rather than a
    // missing way.
    EXPECT_THROW(Await(Router::GetDistances(stops)), RouterUnavailableError);
    // A tour whose distances come but whose road does not is refused as a whole.
    server.respond = [](const QString& target) -> MapService::Answer {
        if (target.startsWith("/table"))
            return {200, R"({"code":"Ok","distances":[[0,900],[900,0]]})"};
        return {200, R"({"code":"Ok","routes":[]})"};
    };
    EXPECT_THROW(Await(BingRouteHelper::CreateRoute(stops[0], {OrderAt(1, 53, 8)})), NoRouteError);

    SetDelayScale(0.02);
    for (const MapService::Answer& outage : std::vector<MapService::Answer>{
             {400, R"({"code":"TooBig"})"}, {200, "<html>"}, {200, R"({"code":"Ok","routes":[{}]})"}, {0, ""}}) {
        server.Answer(outage.status, outage.body);
        EXPECT_THROW(Await(Router::GetDrivingRoute(stops)), RouterUnavailableError);
        EXPECT_EQ(Await(BingRouteHelper::CalculateRideTime(52, 7, 53, 8)), -1);
    }
}

/// An answer of the routing server for two stops, the second of which it had to move `metres` to reach a road.
QByteArray AnswerMovingSecondStop(double metres)
{
    // The distance of a waypoint is how far the server moved that stop; the first stays at 3.871
    // metres, so only the second can be refused.
    return QString(R"({"code":"Ok","routes":[{"geometry":{"coordinates":[[7.4311,52.2771],[7.6244,51.9622]],
        "type":"LineString"},"legs":[{"steps":[],"summary":"","weight":2105.4,"duration":2091.8,"distance":46240.1}],
        "weight_name":"routability","weight":2105.4,"duration":2091.8,"distance":46240.1}],
        "waypoints":[{"hint":"oXkEgP___38AAAAAEQAAAA","distance":3.871,"name":"Markt","location":[7.4311,52.2771]},
                     {"hint":"Vk0FgP___38cAAAAGwAAAA","distance":%1,"name":"Prinzipalmarkt",
                      "location":[7.6244,51.9622]}]})")
        .arg(metres)
        .toUtf8();
}

TEST(Route, AStopThatNoRoadReachesFailsTheRouteAndIsNamed)
{
    FakeMapServer server(MapService::Routing);
    const std::vector<Position> stops{{52.2772, 7.4320}, {51.9624, 7.6247}};

    server.Answer(200, AnswerMovingSecondStop(20.4));
    const Route route = Await(Router::GetDrivingRoute(stops));
    EXPECT_NEAR(route.Kilometres(), 46.24, 0.01);
    EXPECT_TRUE(server.targets.last().endsWith("continue_straight=false"));

    server.Answer(200, AnswerMovingSecondStop(580'312.5));
    try {
        Await(Router::GetDrivingRoute(stops, {"Der Startpunkt", "Der Auftrag 4711"}));
        // Reached only when nothing was thrown; without it the test would pass with none of the
        // checks in the handler run.
        ADD_FAILURE() << "routed";
    } catch (const NoRouteError& error) {
        // The index counts from 0 in stops, and the names passed along follow the same order.
        EXPECT_EQ(error.unreachableStop, 1u);
        EXPECT_EQ(MessageOf(error), "Der Auftrag 4711 liegt 581 km von der nächsten Straße entfernt und ist mit dem "
                                    "Auto nicht zu erreichen.");
    }
    // The distance told always reads beyond the limit.
    for (const auto& [metres, text] : {std::pair(500.2, "501 m"),
                                       {525.0, "525 m"},
                                       {999.5, "1,0 km"},
                                       {1'234.0, "1,3 km"},
                                       {9'950.0, "10,0 km"},
                                       {12'100.0, "13 km"}}) {
        // Distances are rounded up: 500.2 reads 501 m, where rounding to the nearest would give
        // 500. The unit changes after rounding, so 999.5 becomes 1,0 km, and 12 100 metres, beyond
        // 10 km, lose the decimal and read 13 km.
        server.Answer(200, AnswerMovingSecondStop(metres));
        try {
            Await(Router::GetDrivingRoute(stops));
            ADD_FAILURE() << "routed";
        } catch (const NoRouteError& error) {
            EXPECT_TRUE(MessageOf(error).contains(QString(" liegt %1 von").arg(text)))
                << MessageOf(error).toStdString();
        }
    }
    EXPECT_EQ(Await(BingRouteHelper::CalculateRideTime(52.2772, 7.4320, 51.9624, 7.6247)), -1);

    // A tour names the order, not the stop's place in the route.
    server.respond = [](const QString& target) -> MapService::Answer {
        if (target.startsWith("/table"))
            return {200, R"({"code":"Ok","distances":[[0,900],[900,0]]})"};
        return {200, AnswerMovingSecondStop(801)};
    };
    const KorvaneOrdersPtr order = OrderAt(7, 51.9624, 7.6247);
    order->OrderNumber = "A-17";
    try {
        Await(BingRouteHelper::CreateRouteV2(stops.front(), {order}));
        ADD_FAILURE() << "routed";
    } catch (const NoRouteError& error) {
        // The name comes from OrderNumber, not from the Id 7 or the position in the tour.
        EXPECT_TRUE(MessageOf(error).startsWith("Der Auftrag A-17 liegt 801 m von der nächsten Straße entfernt"))
            << MessageOf(error).toStdString();
    }
}

TEST(Route, AnEstimatedOpenTourNamesTheOrdersBeyondTheLimit)
{
    std::vector<KorvaneOrdersPtr> orders;
    // As 7 and 27 share no factor, the 26 latitudes all differ and are out of order: order 1 gets
    // 52.07, order 4 gets 52.01. Orders 25 and 26 end up at 52.13 and 52.20, in the midst of the
    // others, so they are left out for their place in the list and not for their distance.
    for (int id = 1; id <= 26; ++id)
        orders.push_back(OrderAt(id, 52 + (id * 7 % 27) * 0.01, 7));
    bool notified = false;
    QObject::connect(orders.back()->Signals(), &RecordSignals::ValueChanged, [&] { notified = true; });

    const OrderTour tour = Await(BingRouteHelper::CreateRouteV2({52, 7}, orders));

    EXPECT_EQ(tour.OrdersResult.size(), 24u);
    EXPECT_TRUE(std::ranges::is_sorted(tour.OrdersResult, {}, &KorvaneOrders::CustomerLat));
    EXPECT_TRUE(tour.RouteResult.isEstimate);
    EXPECT_TRUE(tour.LeftOutMessage().endsWith(": 25, 26"));
    EXPECT_FALSE(orders.back()->IsSelected);
    EXPECT_TRUE(notified);
}

} // namespace
} // namespace korvane
