/*
 * Turns a list of stops into a driving route or a table of distances, asking the routing service
 * when one is configured and falling back to straight lines otherwise. Both requests go through
 * Ask, which turns a refusal or an unreadable answer into an exception, and the service's seconds
 * and metres then become minutes and kilometres. The number of legs, or of rows and columns, is
 * checked against the number of stops before a result is returned, so a caller may index it by
 * stop.
 */
#include "geo/Router.h"

#include "core/Format.h"
#include "geo/GeoCoordinate.h"
#include "geo/MapService.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <numeric>

namespace korvane {
namespace {

constexpr double EstimatedKmPerHour = 50;
/// Longer than any drive, yet small enough to add up without losing the real distances.
constexpr double NoWayKilometres = 1e5;

double StraightKilometres(Position from, Position to)
{
    return from == to ? 0 : GeoCoordinate::DistanceKM(from.lat, from.lng, to.lat, to.lng);
}

// Starts at the second stop, so an empty list or a single stop gives no legs. 25 km at the assumed
// speed become 25 / 50 * 60 = 30 minutes.
Route EstimateRoute(const std::vector<Position>& stops)
{
    Route route{.path = stops, .isEstimate = true};
    for (size_t i = 1; i < stops.size(); ++i) {
        const double kilometres = StraightKilometres(stops[i - 1], stops[i]);
        route.legs.push_back({kilometres / EstimatedKmPerHour * 60, kilometres});
    }
    return route;
}

CostMatrix EstimateDistances(const std::vector<Position>& stops)
{
    CostMatrix distances;
    for (const Position from : stops) {
        distances.emplace_back();
        for (const Position to : stops)
            distances.back().push_back(StraightKilometres(from, to));
    }
    return distances;
}

/// Rounded up, so that a distance beyond a limit never reads as the limit itself: "501 m", "1,3 km", "581 km".
QString DistanceText(double metres)
{
    // The limit is tested on the rounded value: 999.5 m round up to 1000 and so go on to the
    // kilometre branch instead of reading "1000 m".
    if (std::ceil(metres) < 1000)
        return FormatNumber(std::ceil(metres), 0) + " m";
    // Rounds up to the next tenth: 1201 m are 12.01 hundreds, hence 13, hence 1.3 km.
    if (metres < 10'000)
        return FormatNumber(std::ceil(metres / 100) / 10, 1) + " km";
    return FormatNumber(std::ceil(metres / 1000), 0) + " km";
}

/// The service moves each stop onto the nearest road, and says how far in the `distance` of its waypoint.
void ThrowIfMovedFarOffRoad(const QJsonArray& waypoints, const QStringList& names)
{
    for (qsizetype stop = 0; stop < waypoints.size(); ++stop) {
        // A waypoint without a distance reads as 0 and passes, as does one exactly at the limit.
        // The first stop beyond it is the one reported, and a list of names that is too short
        // yields an empty name.
        const double metres = waypoints[stop]["distance"].toDouble();
        if (metres > Router::FarthestFromRoadMetres)
            throw NoRouteError(size_t(stop), names.value(stop), metres);
    }
}

// The parameters are taken by value because the coroutine is suspended while it waits; references
// could outlive what the caller passed.
Task<QJsonDocument> Ask(QString service, std::vector<Position> stops, QString query, QStringList names)
{
    // The service expects longitude before latitude, the reverse of Position.
    QStringList coordinates;
    for (const Position stop : stops)
        coordinates << CoordinateText(stop.lng) + u',' + CoordinateText(stop.lat);

    const MapService::Answer answer =
        co_await MapService::Get(MapService::Routing.Url(service + "/v1/driving/" + coordinates.join(u';'), query));
    const QJsonDocument document = QJsonDocument::fromJson(answer.body);
    const QString code = document["code"].toString();
    // These codes mean that the service works but knows no way. Any other code, including the
    // empty one of a body that is not JSON, counts as a failure of the service.
    if (code == "NoRoute" || code == "NoSegment" || code == "NoTable")
        throw NoRouteError();
    if (code != "Ok")
        throw RouterUnavailableError();
    // A route answer lists the moved stops as "waypoints", a table answer as "sources".
    ThrowIfMovedFarOffRoad(document[service == "route" ? "waypoints" : "sources"].toArray(), names);
    co_return document;
}

Route ReadRoute(const QJsonValue& found)
{
    Route route;
    for (const QJsonValue leg : found["legs"].toArray())
        route.legs.push_back({leg["duration"].toDouble() / 60, leg["distance"].toDouble() / 1000});
    // GeoJSON points are longitude first, so the two are swapped back here.
    for (const QJsonValue point : found["geometry"]["coordinates"].toArray())
        route.path.push_back({point[1].toDouble(), point[0].toDouble()});
    return route;
}

} // namespace

NoRouteError::NoRouteError(size_t stop, const QString& name, double metres)
    : Error(QString("%1 liegt %2 von der nächsten Straße entfernt und ist mit dem Auto nicht zu erreichen.")
                .arg(name.isEmpty() ? QString("Der %1. Halt der Route").arg(stop + 1) : name, DistanceText(metres))),
      unreachableStop(stop)
{}

double Route::Minutes() const
{
    // The start value must be 0.0: an integer 0 would make accumulate cut off the fraction after
    // each leg.
    return std::accumulate(legs.begin(), legs.end(), 0.0, [](double sum, RouteLeg leg) { return sum + leg.minutes; });
}

double Route::Kilometres() const
{
    return std::accumulate(legs.begin(), legs.end(), 0.0,
                           [](double sum, RouteLeg leg) { return sum + leg.kilometres; });
}

Task<Route> Router::GetDrivingRoute(std::vector<Position> stops, QStringList names)
{
    if (stops.size() < 2)
        co_return {.path = stops};
    if (!MapService::Routing.IsConfigured())
        co_return EstimateRoute(stops);

    const QJsonDocument answer =
        co_await Ask("route", stops, "overview=full&geometries=geojson&continue_straight=false", names);
    if (answer["routes"].toArray().isEmpty())
        throw NoRouteError();
    Route route = ReadRoute(answer["routes"][0]);
    // A leg joins two neighbouring stops, so four stops must give three legs.
    if (route.legs.size() != stops.size() - 1)
        throw RouterUnavailableError();
    if (route.path.empty())
        route.path = stops;
    co_return route;
}

Task<CostMatrix> Router::GetDistances(std::vector<Position> stops, QStringList names)
{
    if (stops.size() < 2 || !MapService::Routing.IsConfigured())
        co_return EstimateDistances(stops);

    const QJsonDocument answer = co_await Ask("table", stops, "annotations=distance", names);
    // A pair without a way comes as null, not as a number, and gets the large finite distance, so
    // that tours containing it can still be summed and compared.
    CostMatrix distances;
    for (const QJsonValue row : answer["distances"].toArray()) {
        distances.emplace_back();
        for (const QJsonValue metres : row.toArray())
            distances.back().push_back(metres.isDouble() ? std::clamp(metres.toDouble() / 1000, 0.0, NoWayKilometres)
                                                         : NoWayKilometres);
    }
    // The matrix must be square, since the tour solver indexes it by stop without checking bounds.
    const auto isWhole = [&](const auto& list) { return list.size() == stops.size(); };
    if (!isWhole(distances) || !std::ranges::all_of(distances, isWhole))
        throw RouterUnavailableError();
    co_return distances;
}

} // namespace korvane
