#pragma once

#include "planning/operations/Prompts.h"
#include "store/RecordPtrs.h"

namespace korvane::planning {

/// Whether another user than the signed-in one has stored the record since `copy` was read. The signed-in user's own
/// later changes do not count.
bool IsChangedByOther(const Table& copy, const Table& stored);

/// The item as it is stored. Null, and the user has been told, if it has gone or somebody else has changed it.
Task<KorvaneOrderItemPtr> ReadUnchanged(KorvaneOrderItemPtr item, PromptsPtr prompts);
Task<bool> ChangedByOther(KorvaneOrderItemPtr item, PromptsPtr prompts);

Task<> TellChangedByOther(PromptsPtr prompts);
Task<> TellItemWasDeleted(PromptsPtr prompts);

} // namespace korvane::planning
