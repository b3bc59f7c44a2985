#pragma once

#include <QString>

#include <cmath>

namespace korvane::MinutesToHour {

/// "2:05" for 125 and "-1:30" for -90. A fraction is rounded down.
inline QString AsString(double minutes)
{
    const double length = std::abs(std::floor(minutes));
    return QString::asprintf("%s%.0f:%02.0f", minutes < 0 ? "-" : "", std::floor(length / 60), std::fmod(length, 60));
}

} // namespace korvane::MinutesToHour
