#pragma once

#include "core/Error.h"
#include "core/Task.h"
#include "geo/GeoBounds.h"
#include "geo/TourSolver.h"

#include <QStringList>

#include <optional>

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
    /// The service would have had to move this stop `metres` to reach a road. `name` says what the stop is, such as
    /// "Der Auftrag 4711"; without one, the stop's place in the route is named.
    NoRouteError(size_t stop, const QString& name, double metres);

    std::optional<size_t> unreachableStop;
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
    /// A stop farther than this from the nearest road cannot be driven to.
    static constexpr double FarthestFromRoadMetres = 500;

    /// Through the stops in the order given, turning at any of them. Fewer than two give a route without legs.
    /// `names` name the stops for the message when one cannot be reached (NoRouteError).
    static Task<Route> GetDrivingRoute(std::vector<Position> stops, QStringList names = {});
    /// Kilometres from every stop to every other.
    static Task<CostMatrix> GetDistances(std::vector<Position> stops, QStringList names = {});
};

} // namespace korvane
