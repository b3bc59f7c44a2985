/*
 * Grows a box over positions from an inverted start, south 90 above north -90, which the first
 * position replaces. Without positions it stays inverted, and IsEmpty recognises that.
 */
#pragma once

#include "geo/Position.h"

#include <algorithm>
#include <vector>

namespace korvane {

/// The smallest box around some positions.
struct GeoBounds
{
    double south = 90;
    double west = 180;
    double north = -90;
    double east = -180;

    static GeoBounds Around(const std::vector<Position>& positions)
    {
        GeoBounds box;
        for (const Position& position : positions)
            box = {std::min(box.south, position.lat), std::min(box.west, position.lng),
                   std::max(box.north, position.lat), std::max(box.east, position.lng)};
        return box;
    }

    // A single position gives a box of no size that is still not empty.
    bool IsEmpty() const { return south > north; }
    GeoBounds Widened(double degrees) const
    {
        return {south - degrees, west - degrees, north + degrees, east + degrees};
    }
};

} // namespace korvane
