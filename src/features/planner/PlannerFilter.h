#pragma once

#include "core/LocalTime.h"
#include "store/FilterDef.h"

#include <array>
#include <optional>
#include <vector>

namespace korvane {

/// What the automatic planner is to plan, as the dispatcher has chosen it.
struct PlannerChoice
{
    int companyId = 0;
    std::vector<int> regionIds;
    std::vector<int> orderTypeIds;
    /// One for each order flag: nothing where the flag has no title or the dispatcher does not care.
    std::array<std::optional<bool>, 10> flags;
    /// 1 or 2 persons; 0 for either.
    int persons = 1;
    /// Nothing where due dates are not looked at.
    std::optional<bool> withDueDate;
    /// Only orders that must be done by this day.
    std::optional<LocalTime> latestBy;
};

/// The conditions on the candidate orders. The last one leaves out the orders that other users hold.
FilterDef OrderFilterOf(const PlannerChoice& choice);

} // namespace korvane
