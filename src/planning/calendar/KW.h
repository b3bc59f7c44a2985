#pragma once

#include "core/LocalTime.h"

namespace korvane::KW {

/// The German calendar week: it begins on Monday, and the first of a year has at least four days in it.
inline int NumberOfWeek(LocalTime date)
{
    return date.ToQDate().weekNumber();
}

} // namespace korvane::KW
