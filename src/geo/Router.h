#pragma once

#include "core/Error.h"
#include "core/Task.h"
#include "geo/GeoBounds.h"
#include "geo/TourSolver.h"

namespace korvane {

/// The drive from one stop to the next.
struct RouteLeg
{
    double minutes = 0;
    double kilometres = 0;
};

struct Route
{
    std::vector<RouteLeg> legs; ///< One fewer than there are stops.
    std::vector<Position> path;
    bool isEstimate = false; ///< Straight lines, because no routing service is set up.

    double Minutes() const;
    double Kilometres() const;
    GeoBounds BoundingBox() const { return GeoBounds::Around(path); }
};

/// The routing service answered that there is no way.
struct NoRouteError : Error
{
    NoRouteError() : Error("Zwischen diesen Orten wurde keine Route gefunden.") {}
};

/// The routing service could not be asked, or its answer could not be read.
struct RouterUnavailableError : Error
{
    RouterUnavailableError() : Error("Der Routendienst ist nicht erreichbar. Bitte versuchen Sie es später erneut.") {}
};

/// Driving routes from the OSRM server of the local settings; without one, straight-line estimates.
class Router
{
public:
    /// Through the stops in the order given. Fewer than two give a route without legs.
    static Task<Route> GetDrivingRoute(std::vector<Position> stops);
    /// Kilometres from every stop to every other.
    static Task<CostMatrix> GetDistances(std::vector<Position> stops);
};

} // namespace korvane
