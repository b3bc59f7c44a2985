#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

namespace korvane {

/// The nearest integer, halves to the even one. Values out of range are clamped, and NaN gives 0.
inline int RoundToEven(double value)
{
    using Limits = std::numeric_limits<int>;
    if (std::isnan(value))
        return 0;
    return static_cast<int>(std::clamp<double>(std::nearbyint(value), Limits::min(), Limits::max()));
}

/// Rounds to a number of decimals, halves to even.
inline double RoundToEven(double value, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    return std::nearbyint(value * scale) / scale;
}

} // namespace korvane
