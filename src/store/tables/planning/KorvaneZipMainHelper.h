#pragma once

#include "store/RecordPtrs.h"

#include <QString>

#include <vector>

namespace korvane {

/// Matches postcodes against zip areas.
struct KorvaneZipMainHelper
{
    /// Whether a range of the area holds the postcode, compared as text. The areas' `korvaneZipDetails` must be filled.
    static bool Matches(const std::vector<KorvaneZipMainPtr>& zipAreas, int zipMainId, const QString& zip);
};

} // namespace korvane
