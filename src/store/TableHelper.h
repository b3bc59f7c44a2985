#pragma once

#include "store/RecordPtrs.h"

#include <vector>

namespace korvane {

/// The cached groups.
struct TableHelper
{
    static std::vector<KorvaneGroupPtr> korvaneGroup;
    /// A new, empty group for an id that is not cached.
    static KorvaneGroupPtr GetGroup(int id);
};

} // namespace korvane
