#pragma once

#include "planning/operations/Prompts.h"
#include "store/RecordPtrs.h"

namespace korvane::planning {

/// Whether another user than the signed-in one has stored the record since `copy` was read. The signed-in user's own
/// later changes do not count.
bool IsChangedByOther(const Table& copy, const Table& stored);
/// For an item, a new state of its order counts as well: releasing, cancelling and taking back an ordinary order's
/// item, and finishing the order, write only the order's row. Each `Order` holds the order as it was read with the
/// item; where either has none, only the item counts.
bool IsChangedByOther(const KorvaneOrderItem& copy, const KorvaneOrderItem& stored);

/// The item as it is stored, its order as stored in `Order`. Null if the item has gone.
Task<KorvaneOrderItemPtr> ReadStored(int itemId);
/// The item as it is stored, as ReadStored gives it. Null, and the user has been told, if it has gone or somebody else
/// has changed it or its order's state.
Task<KorvaneOrderItemPtr> ReadUnchanged(KorvaneOrderItemPtr item, PromptsPtr prompts);
Task<bool> ChangedByOther(KorvaneOrderItemPtr item, PromptsPtr prompts);

Task<> TellChangedByOther(PromptsPtr prompts);
Task<> TellItemWasDeleted(PromptsPtr prompts);

} // namespace korvane::planning
