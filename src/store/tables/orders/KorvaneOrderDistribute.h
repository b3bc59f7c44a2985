#pragma once

#include "store/Record.h"

namespace korvane {

/// Marks order items that were distributed together.
class KorvaneOrderDistribute final : public Table
{
    RECORD(KorvaneOrderDistribute);

    COMMON_COLUMNS(LongCaptions);
    COLUMN(int, State, Header("Status"));
};

} // namespace korvane
