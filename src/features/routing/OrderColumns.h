#pragma once

#include "store/RecordPtrs.h"
#include "ui/ValueTable.h"

namespace korvane::routing {

/// Number, customer, town and duration, for the lists beside a map.
std::vector<ValueColumn<KorvaneOrdersPtr>> OrderColumns();

} // namespace korvane::routing
