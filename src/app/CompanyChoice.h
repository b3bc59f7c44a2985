#pragma once

#include "core/Task.h"
#include "store/RecordPtrs.h"

namespace korvane {

/// Lets a user whose role has several companies pick the one to work for. Null when cancelled.
Task<KorvaneCompanyPtr> GetCompanyFromList(std::vector<KorvaneCompanyPtr> companies);

} // namespace korvane
