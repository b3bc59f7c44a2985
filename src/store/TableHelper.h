#pragma once

#include "core/Task.h"
#include "store/RecordPtrs.h"

#include <vector>

namespace korvane {

/// The cached groups, and the removal of an order item from the mobile devices.
struct TableHelper
{
    static std::vector<KorvaneGroupPtr> korvaneGroup;
    /// A new, empty group for an id that is not cached.
    static KorvaneGroupPtr GetGroup(int id);

    /// Leaves the marker by which the devices learn that the item is gone, then deletes its row if asked to. Does
    /// nothing for an item that is gone already. Answers the marker. Throws WriteError when either write is refused.
    static Task<TablePtr> DeleteOrderItemOnClient(KorvaneOrderItemPtr orderItem, bool deleteOrderItem);
};

} // namespace korvane
