#pragma once

#include "ui/map/MapPin.h"
#include "ui/map/MapViewport.h"

class QPainter;

// The layers of a map, bottom first.
namespace korvane::mapping {

/// The map that needs no network: a graticule, and towns by size with as many names as fit.
void PaintTowns(QPainter& painter, const MapViewport& viewport);
/// An estimate is dashed.
void PaintRoute(QPainter& painter, const MapViewport& viewport, const std::vector<Position>& path, const QColor& color,
                const QColor& outline, bool isEstimate);
void PaintPins(QPainter& painter, const MapViewport& viewport, const std::vector<MapPinPtr>& bottomFirst);
void PaintScaleBar(QPainter& painter, const MapViewport& viewport);
/// A line of small print in a corner of `area`.
void PaintNote(QPainter& painter, const QRectF& area, Qt::Alignment corner, const QString& text, const QColor& color,
               const QColor& background);

} // namespace korvane::mapping
