#pragma once

#include "store/Record.h"

namespace korvane {

/// A stored distance between two coordinate pairs.
class KorvaneGeoDistance final : public Table
{
    RECORD(KorvaneGeoDistance);

    COMMON_COLUMNS(LongCaptions);
    COLUMN(double, Lat1, Indexed);
    COLUMN(double, Lng1, Indexed);
    COLUMN(double, Lat2, Indexed);
    COLUMN(double, Lng2, Indexed);
    COLUMN(double, Distance);
};

} // namespace korvane
