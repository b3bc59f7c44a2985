#pragma once

#include "planning/operations/Prompts.h"
#include "store/RecordPtrs.h"

namespace korvane::planning {

/// Whether somebody else has stored the record since `copy` was read. One's own later changes do not count.
bool IsChangedByOther(const Table& copy, const Table& stored);

/// Reads the item again, and tells the user if somebody else has changed it.
Task<bool> ChangedByOther(KorvaneOrderItemPtr item, PromptsPtr prompts);

} // namespace korvane::planning
