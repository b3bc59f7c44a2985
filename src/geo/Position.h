#pragma once

#include <cmath>

namespace korvane {

/// A point on the earth, in degrees. Records store 0 and 0 for "not known".
struct Position
{
    double lat = 0;
    double lng = 0;

    bool IsSet() const { return lat != 0 || lng != 0; }
    bool operator==(const Position&) const = default;
};

/// Set, and a latitude and longitude that exist.
inline bool IsOnEarth(Position position)
{
    return position.IsSet() && std::abs(position.lat) <= 90 && std::abs(position.lng) <= 180;
}

} // namespace korvane
