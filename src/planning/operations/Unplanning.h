#pragma once

#include "planning/engine/PlanningOptions.h"
#include "planning/operations/OrderItems.h"
#include "planning/operations/Prompts.h"

// Taking items off the board.
namespace korvane::planning {

struct Deletion
{
    enum Outcome { Deleted, NotInPlannedState, ChangedByOther };

    Outcome outcome = Deleted;
    EmployeeIds employeeIds;
};

/// `UnplanOrderItem` for an item that is still in the planned state and which nobody else has changed.
Task<Deletion> DeleteCurrentOrderItem(KorvaneOrderItemPtr item, PromptsPtr prompts, PlanningOptions options = {});

/// Deletes the item, on the device too, whatever its state. A main item takes its sub items and the child order's items
/// with it and leaves the order new; a sub item hands its minutes back. Does nothing for an item that has gone.
Task<EmployeeIds> UnplanOrderItem(KorvaneOrderItemPtr item, PlanningOptions options = {});
Task<> UnplanOrderItem(Transaction* change, KorvaneOrderItemPtr item, PlanningOptions options);

} // namespace korvane::planning
