/*
 * Converts between positions, a unit square holding the projected world, and widget pixels.
 * ToPixel, ToPosition and MoveTo are one equation solved for different unknowns, with the centre
 * in the middle of the widget, so a change to one has to be made in all three.
 */
#include "ui/map/MapViewport.h"

#include <QtMath>

#include <numbers>

namespace korvane {
namespace {

using std::numbers::pi;

constexpr double LastLatitude = 85.05;
constexpr double EquatorMetres = 40'075'017;

QPointF Middle(QSizeF size)
{
    return {size.width() / 2, size.height() / 2};
}

} // namespace

QPointF MapViewport::Project(Position position)
{
    // The clamp keeps the tangent finite near the poles and y within the square. Position 0, 0
    // lands on (0.5, 0.5), and longitude 90 on x = 0.75.
    const double latitude = qDegreesToRadians(std::clamp(position.lat, -LastLatitude, LastLatitude));
    return {std::clamp(position.lng, -180.0, 180.0) / 360 + 0.5, 0.5 - std::asinh(std::tan(latitude)) / (2 * pi)};
}

Position MapViewport::Unproject(QPointF point)
{
    return {qRadiansToDegrees(std::atan(std::sinh((0.5 - std::clamp(point.y(), 0.0, 1.0)) * 2 * pi))),
            (std::clamp(point.x(), 0.0, 1.0) - 0.5) * 360};
}

double MapViewport::WorldPixels() const
{
    // Fractional levels are allowed: zoom 6 gives 256 * 64 = 16384 pixels.
    return TileSize * std::exp2(zoom);
}

QPointF MapViewport::ToPixel(Position position) const
{
    return (Project(position) - Project(centre)) * WorldPixels() + Middle(size);
}

Position MapViewport::ToPosition(QPointF pixel) const
{
    return Unproject(Project(centre) + (pixel - Middle(size)) / WorldPixels());
}

double MapViewport::MetresPerPixel() const
{
    // The scale shrinks with the cosine of the latitude, so at 60 degrees a pixel covers half as
    // many metres as at the equator.
    return EquatorMetres * std::cos(qDegreesToRadians(std::clamp(centre.lat, -LastLatitude, LastLatitude))) /
           WorldPixels();
}

void MapViewport::MoveTo(Position position, QPointF pixel)
{
    centre = Unproject(Project(position) - (pixel - Middle(size)) / WorldPixels());
}

void MapViewport::Fit(const GeoBounds& bounds, double margin, double closest)
{
    const QPointF northWest = Project({bounds.north, bounds.west});
    const QPointF southEast = Project({bounds.south, bounds.east});
    const QPointF span = southEast - northWest;
    // Halving in projected space, not in degrees, leaves equal room to the north and south.
    centre = Unproject((northWest + southEast) / 2);

    const auto fits = [&] {
        return span.x() * WorldPixels() + 2 * margin <= size.width() &&
               span.y() * WorldPixels() + 2 * margin <= size.height();
    };
    // The member itself is the loop variable, so `fits` measures each trial zoom. With 584 pixels
    // free and a span of 0.01, level 8 needs 655 and 7.5 needs 463, so 7.5 is taken. At MinZoom
    // the loop stops even if the bounds do not fit.
    for (zoom = closest; zoom > MinZoom && !fits(); zoom -= 0.5) {
    }
}

} // namespace korvane
