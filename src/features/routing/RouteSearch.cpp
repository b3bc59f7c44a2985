/*
 * Finds orders near a starting point and works out the drives of a tour through chosen ones.
 * SuggestOrders asks the file service twice, with the given and with the doubled time, and merges
 * the answers into loaded records. CalculateRoutes checks the orders, fixes their sequence and
 * then fetches the three drives, which depend on that sequence.
 */
#include "features/routing/RouteSearch.h"

#include "core/Rounding.h"
#include "features/routing/Places.h"
#include "geo/BingRouteHelper.h"
#include "store/files/FileService.h"
#include "store/tables/orders/KorvaneOrders.h"

namespace korvane::routing {
namespace {

std::vector<NearestOrder> NearestFirst(const QString& answer)
{
    std::vector<NearestOrder> rows = NearestOrder::ReadAll(answer);
    std::ranges::stable_sort(rows, {}, &NearestOrder::Distance);
    return rows;
}

} // namespace

Task<std::vector<KorvaneOrdersPtr>> SuggestOrders(NearestOrderRequest request)
{
    std::vector<KorvaneOrdersPtr> orders;
    const QString answer = co_await FileService::GetOrdersForRoute(request);
    if (answer.isEmpty() || answer == "NOK" || answer == "LOCATION_NOT_FOUND")
        co_return orders;

    std::vector<NearestOrder> rows = NearestFirst(answer);
    // Marks where the first answer ends in the joined rows; it must be taken before the second
    // answer is appended.
    const size_t fitting = rows.size();
    request.MaxMinutes *= 2;
    std::ranges::move(NearestFirst(co_await FileService::GetOrdersForRoute(request)), std::back_inserter(rows));

    std::vector<int> ids;
    std::ranges::transform(rows, std::back_inserter(ids), &NearestOrder::OrderId);
    auto unlisted = co_await Table::GetByIds<KorvaneOrders>(ids);
    for (size_t index = 0; index < rows.size(); ++index) {
        // Taking removes the record, so an order in both answers is listed once, with its first
        // distance. If the answers are 7, 3 and 7, 3, 9, then fitting is 2: 7 and 3 are ticked,
        // the repeats at index 2 and 3 find null, and 9 at index 4 is unticked.
        if (const KorvaneOrdersPtr order = unlisted.take(rows[index].OrderId)) {
            order->Distance = rows[index].Distance;
            order->IsSelected = index < fitting;
            orders.push_back(order);
        }
    }
    co_return orders;
}

double TourRoutes::RouteMinutes() const
{
    // A drive of 40 minutes with two orders that need 30 and 45 gives 115.
    double minutes = RouteResult.Minutes();
    for (const KorvaneOrdersPtr& order : OptimizedOrders)
        minutes += order->TimeNeeded;
    return minutes;
}

Task<TourRoutes> CalculateRoutes(Position home, std::vector<KorvaneOrdersPtr> orders, bool optimise)
{
    // The first and last stop are read below, which needs at least one order.
    if (orders.empty())
        throw Error("Bitte wählen Sie mindestens einen Auftrag aus.");
    for (const KorvaneOrdersPtr& order : orders) {
        if (!IsPlaced(PositionOf(*order)))
            throw Error(QString("Für den Auftrag %1 ist keine Position bekannt.").arg(order->OrderNumberOrId()));
    }

    TourRoutes routes{.OptimizedOrders = orders};
    if (optimise) {
        const OrderTour tour = co_await BingRouteHelper::CreateRouteV2(home, orders);
        routes.OptimizedOrders = tour.OrdersResult;
        routes.leftOutMessage = tour.LeftOutMessage();
    }
    std::vector<Position> stops;
    QStringList names;
    for (const KorvaneOrdersPtr& order : routes.OptimizedOrders) {
        stops.push_back(PositionOf(*order));
        names << StopNameOf(*order);
    }
    routes.RouteResult = co_await Router::GetDrivingRoute(stops, names);
    routes.ToRouteResult = co_await Router::GetDrivingRoute({home, stops.front()}, {StartStopName, names.front()});
    routes.FromRouteResult = co_await Router::GetDrivingRoute({home, stops.back()}, {StartStopName, names.back()});
    co_return routes;
}

QString NiceTime(double minutes)
{
    // Rounded before it is split, so that 119.6 becomes 120 and "2 h, 00 min", never 60 minutes
    // beside one hour.
    const int whole = static_cast<int>(RoundToEven(minutes));
    return QString::asprintf("%d h, %02d min", whole / 60, whole % 60);
}

} // namespace korvane::routing
