#pragma once

#include "geo/Router.h"
#include "store/RecordPtrs.h"
#include "store/files/NearestOrder.h"

/// What the nearest-order wizard asks of the server and the map service.
namespace korvane::routing {

/// The orders that fit into the time, ticked; then, unticked, those that twice the time would add. Each group is
/// sorted by distance.
Task<std::vector<KorvaneOrdersPtr>> SuggestOrders(NearestOrderRequest request);

/// The three drives of a tour. Both outer ones begin at the employee's home.
struct TourRoutes
{
    std::vector<KorvaneOrdersPtr> OptimizedOrders;
    Route ToRouteResult;
    Route RouteResult;
    Route FromRouteResult;
    /// Names the orders that were too many for the optimiser, which has unticked them.
    QString leftOutMessage;

    /// The drive through the stops and the work at them.
    double RouteMinutes() const;
};

/// Through the orders as they are given, or in the shortest order. Throws Error.
Task<TourRoutes> CalculateRoutes(Position home, std::vector<KorvaneOrdersPtr> orders, bool optimise);

/// "2 h, 15 min"
QString NiceTime(double minutes);

} // namespace korvane::routing
