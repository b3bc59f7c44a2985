#pragma once

#include "planning/engine/PlanningOptions.h"
#include "planning/operations/OrderItems.h"

// Orders that are dragged onto the planning board.
namespace korvane::planning {

/// Where and how an order was dropped.
struct Drop
{
    int orderId = 0;
    KorvaneEmployeePtr employee;
    LocalTime start;
    /// The order may begin earlier, right behind the item before.
    bool snap = false;
    /// Shift was held: exactly at `start`, without rides or working times.
    bool emergency = false;
    PlanningOptions options;
    /// The whole order, also where the settings want orders planned in parts.
    bool whole = false;
};

struct DropResult : PlanResult
{
    /// Set when the settings want orders planned in parts: ask for the minutes, then call `PlanOrderPart`.
    KorvaneOrdersPtr orderToSplit;
};

/// Locates and checks the order, and plans it with its child order in the way that the settings and the drop ask for.
Task<DropResult> DropOrder(Drop drop, PromptsPtr prompts);

inline constexpr int MinimumPartMinutes = 15;

/// Plans so many minutes of the order as a part. A part below the minimum is refused with a message.
Task<PlanResult> PlanOrderPart(Drop drop, int minutes, PromptsPtr prompts);

/// Lets the engine plan the new, unlocked ones among the orders onto any of the employees within the shown period.
Task<PlanResult> AutoPlanOrders(std::vector<int> orderIds, std::vector<KorvaneEmployeePtr> employees,
                                LocalTime startDate, int days, PlanningOptions options = {});

} // namespace korvane::planning
