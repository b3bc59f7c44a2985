#pragma once

#include "store/Record.h"

namespace korvane {

/// The client version that last brought the schema up to date.
class KorvaneSystem final : public Table
{
    RECORD(KorvaneSystem);

    COMMON_COLUMNS(LongCaptions);
    COLUMN(int, DataBaseBuild);
    COLUMN(int, DataBaseMajor);
    COLUMN(int, DataBaseMinor);
    COLUMN(int, DataBaseRevision);
};

} // namespace korvane
