#pragma once

#include "store/TimeParts.h"

#include <cmath>

namespace korvane::MinutesToHour {

/// "2:05" for 125 and "-1:30" for -90, as every duration is written. A fraction is rounded down.
inline QString AsString(double minutes)
{
    return HoursAndMinutes(static_cast<int>(std::floor(minutes)));
}

} // namespace korvane::MinutesToHour
