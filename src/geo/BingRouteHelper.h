#pragma once

#include "geo/Router.h"
#include "store/RecordPtrs.h"

namespace korvane {

/// Orders in driving order, with the route that visits them.
struct OrderTour
{
    /// Leg i of the route ends at order i, whose RatingDrivingTime holds that leg's whole minutes.
    std::vector<KorvaneOrdersPtr> OrdersResult;
    Route RouteResult;
    /// The orders beyond the limit. They are no longer selected, and the user has to be told.
    std::vector<KorvaneOrdersPtr> LeftOut;

    /// Names the orders that were left out; empty when there are none.
    QString LeftOutMessage() const;
};

/// Ride times and optimised tours through orders. The tours fail as Router does.
class BingRouteHelper
{
public:
    static constexpr size_t MaxOrders = 24;

    /// Driving minutes from the first point to the second, or -1 when they cannot be had.
    static Task<double> CalculateRideTime(double lat, double lng, double customerLat, double customerLng);

    /// From the start through the orders and back; the last leg is the ride home.
    static Task<OrderTour> CreateRoute(Position start, std::vector<KorvaneOrdersPtr> orders);
    /// From the start through the orders, ending at whichever makes it shortest.
    static Task<OrderTour> CreateRouteV2(Position start, std::vector<KorvaneOrdersPtr> orders);
};

/// Where an order's customer is.
Position PositionOf(const KorvaneOrders& order);
/// How a message names the order's stop on a route: "Der Auftrag 4711".
QString StopNameOf(const KorvaneOrders& order);
QString StopNameOf(const QString& orderNumber);
/// And the stop that a tour begins at.
inline const QString StartStopName = "Der Startpunkt";

} // namespace korvane
