/*
 * Turns a start and a set of orders into a driving tour. CreateRoute and CreateRouteV2 differ only
 * in the shape they pass to CreateTour, which cuts the orders to the limit, fetches the distances
 * between all stops, lets SolveTour find the sequence and then asks the router for the route in
 * that sequence. Stops and names are built in parallel, with the start at index 0, so order i is
 * stop i + 1. CalculateRideTime stands apart and asks for a single ride.
 */
#include "geo/BingRouteHelper.h"

#include "store/tables/orders/KorvaneOrders.h"

namespace korvane {
namespace {

// Shortens the caller's vector and returns what was cut off: of 30 orders the first 24 stay and 6
// come back, deselected. The tail has to be copied before the resize drops it.
std::vector<KorvaneOrdersPtr> TakeBeyondLimit(std::vector<KorvaneOrdersPtr>& orders)
{
    const size_t routed = std::min(orders.size(), BingRouteHelper::MaxOrders);
    const std::vector<KorvaneOrdersPtr> beyond(orders.begin() + routed, orders.end());
    orders.resize(routed);
    for (const KorvaneOrdersPtr& order : beyond) {
        order->IsSelected = false;
        order->NotifyPropertyChanged();
    }
    return beyond;
}

std::vector<Position> Stops(Position start, const std::vector<KorvaneOrdersPtr>& orders)
{
    std::vector<Position> stops{start};
    for (const KorvaneOrdersPtr& order : orders)
        stops.push_back(PositionOf(*order));
    return stops;
}

QStringList NamesOfStops(const std::vector<KorvaneOrdersPtr>& orders)
{
    QStringList names{StartStopName};
    for (const KorvaneOrdersPtr& order : orders)
        names << StopNameOf(*order);
    return names;
}

Task<OrderTour> CreateTour(Position start, std::vector<KorvaneOrdersPtr> orders, TourShape shape)
{
    if (orders.empty())
        throw Error("Für eine Route wird mindestens ein Auftrag benötigt.");

    OrderTour result;
    // This has to come before the distances are requested, because it shrinks the orders from
    // which the stops, the names and the tour's indexes are taken.
    result.LeftOut = TakeBeyondLimit(orders);
    const Tour tour = SolveTour(co_await Router::GetDistances(Stops(start, orders), NamesOfStops(orders)), shape);
    // Skips the start at tour[0] and shifts by one: a tour of 0, 2, 1 gives orders[1], then
    // orders[0]. It relies on the tour naming each order once and not returning to 0 at its end.
    for (size_t i = 1; i < tour.size(); ++i)
        result.OrdersResult.push_back(orders[tour[i] - 1]);

    std::vector<Position> stops = Stops(start, result.OrdersResult);
    QStringList names = NamesOfStops(result.OrdersResult);
    if (shape == TourShape::Closed) {
        stops.push_back(start);
        names << StartStopName;
    }
    result.RouteResult = co_await Router::GetDrivingRoute(stops, names);

    // Counts orders and not legs, because a closed tour has one more leg, the ride home, which
    // belongs to no order. Minutes are cut, not rounded: 12.9 becomes 12.
    for (size_t i = 0; i < orders.size(); ++i)
        result.OrdersResult[i]->RatingDrivingTime = std::trunc(result.RouteResult.legs[i].minutes);
    co_return result;
}

} // namespace

QString OrderTour::LeftOutMessage() const
{
    if (LeftOut.empty())
        return {};
    QStringList numbers;
    for (const KorvaneOrdersPtr& order : LeftOut)
        numbers << order->OrderNumberOrId();
    return QString("Eine Route umfasst höchstens %1 Aufträge. Nicht berücksichtigt: %2")
        .arg(BingRouteHelper::MaxOrders)
        .arg(numbers.join(", "));
}

Task<double> BingRouteHelper::CalculateRideTime(double lat, double lng, double customerLat, double customerLng)
{
    try {
        co_return (co_await Router::GetDrivingRoute({{lat, lng}, {customerLat, customerLng}})).Minutes();
    } catch (const Error&) {
        // A failed ride becomes a value here, whereas the tours let the error through, so callers
        // must test for a negative result before adding times up.
        co_return -1.0;
    }
}

Task<OrderTour> BingRouteHelper::CreateRoute(Position start, std::vector<KorvaneOrdersPtr> orders)
{
    return CreateTour(start, std::move(orders), TourShape::Closed);
}

Task<OrderTour> BingRouteHelper::CreateRouteV2(Position start, std::vector<KorvaneOrdersPtr> orders)
{
    return CreateTour(start, std::move(orders), TourShape::Open);
}

QString StopNameOf(const KorvaneOrders& order)
{
    return StopNameOf(order.OrderNumberOrId());
}

QString StopNameOf(const QString& orderNumber)
{
    return "Der Auftrag " + orderNumber;
}

Position PositionOf(const KorvaneOrders& order)
{
    return {order.CustomerLat, order.CustomerLng};
}

} // namespace korvane
