#pragma once

#include "geo/Position.h"

#include <QColor>
#include <QString>

#include <memory>

namespace korvane {

/// A round marker on a map. After changing one that is shown, call `update()` on its map.
struct MapPin
{
    virtual ~MapPin() = default;

    Position Location;
    QColor fill;
    QColor outline = Qt::white;
    QColor background = Qt::transparent; ///< A halo around the marker.
    int diameter = 16;
    double opacity = 1;
    int zIndex = 0; ///< Higher pins lie on top; among equals, later ones.
    QString toolTip;
};

using MapPinPtr = std::shared_ptr<MapPin>;

} // namespace korvane
