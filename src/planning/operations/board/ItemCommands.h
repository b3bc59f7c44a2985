#pragma once

#include "planning/engine/PlanningOptions.h"
#include "planning/operations/OrderItems.h"

// What a dispatcher does with one planned item. Each command first tells the user if the item has been deleted or
// changed by somebody else, and then writes nothing; a deleted item's result is `gone`. `item` itself is not changed:
// reload the rows of the result.
namespace korvane::planning {

/// Stores new minutes, which must be above 0, and whether a sub item keeps to its main item's times.
Task<PlanResult> ChangeItemDuration(KorvaneOrderItemPtr item, int minutes, bool synchronous, PromptsPtr prompts,
                                    PlanningOptions options = {});

/// Releases the item to its employee's device.
Task<PlanResult> ReleaseItem(KorvaneOrderItemPtr item, PromptsPtr prompts, PlanningOptions options = {});

/// Takes an item that is not released yet off the board.
Task<PlanResult> UnplanItem(KorvaneOrderItemPtr item, PromptsPtr prompts, PlanningOptions options = {});

/// Cancels the item and its child item for good.
Task<PlanResult> CancelItem(KorvaneOrderItemPtr item, PromptsPtr prompts);

/// Takes a released item back from the device; it stays planned.
Task<PlanResult> TakeBackItem(KorvaneOrderItemPtr item, PromptsPtr prompts);

/// Takes a released item back from the device and off the board.
Task<PlanResult> TakeBackAndUnplanItem(KorvaneOrderItemPtr item, PromptsPtr prompts, PlanningOptions options = {});

/// What the commands share: checks the item, and runs the steps on its stored copy as one change.
using ItemSteps = std::function<Task<bool>(Transaction*, KorvaneOrderItemPtr stored)>;
Task<PlanResult> RunOnItem(KorvaneOrderItemPtr item, PromptsPtr prompts, ItemSteps steps);

} // namespace korvane::planning
