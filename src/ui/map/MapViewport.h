#pragma once

#include "geo/GeoBounds.h"

#include <QPointF>
#include <QSizeF>

namespace korvane {

/// Which part of the world a map shows, in the Web Mercator projection that tile servers use.
struct MapViewport
{
    static constexpr int TileSize = 256;
    static constexpr double MinZoom = 4;
    static constexpr double MaxZoom = 18;

    Position centre{51.0, 10.3};
    double zoom = 6;
    QSizeF size{0, 0};

    /// The world as a unit square, north-west first.
    static QPointF Project(Position position);
    static Position Unproject(QPointF point);

    double WorldPixels() const;
    QPointF ToPixel(Position position) const;
    Position ToPosition(QPointF pixel) const;
    double MetresPerPixel() const;

    /// Shifts the map so that a position lies under a pixel.
    void MoveTo(Position position, QPointF pixel);
    /// The closest zoom level, up to `closest`, that shows all of the bounds.
    void Fit(const GeoBounds& bounds, double margin, double closest);

    bool operator==(const MapViewport&) const = default;
};

} // namespace korvane
