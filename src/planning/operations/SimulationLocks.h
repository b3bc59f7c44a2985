#pragma once

#include "core/Task.h"
#include "store/FilterDef.h"
#include "store/Table.h"

// The automatic planner holds its candidate orders by writing the user's id into `Locked4SimulationBy`.
namespace korvane::planning {

/// Gives the columns that the candidate filter compares a 0 where the server has none.
Task<> NormaliseOrderColumns();
/// Held while a save of this client writes orders that the user holds, and while the locks are freed. A save writes an
/// order only as it read it, so freeing the user's orders meanwhile would make it refuse them as changed by somebody
/// else; and orders taken meanwhile would be freed by a release that waited for the save.
class LocksInUse
{
public:
    LocksInUse();
    ~LocksInUse();
    LocksInUse(const LocksInUse&) = delete;
    LocksInUse& operator=(const LocksInUse&) = delete;
};

/// Frees every order that the signed-in user holds, once no save of this client is writing any of them.
Task<> ReleaseSimulationLocks();
/// Takes the orders that `filter` selects, which must end with the condition on `Locked4SimulationBy` that leaves out
/// other users' orders, and answers all the orders the user now holds under the rest of the filter.
Task<Records<KorvaneOrders>> LockCandidates(FilterDef filter);
/// The filter with its last condition replaced by "held by the signed-in user".
FilterDef HeldByUser(FilterDef filter);

} // namespace korvane::planning
