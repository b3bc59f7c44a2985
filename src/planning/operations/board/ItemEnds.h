#pragma once

#include "planning/calendar/WorkSchedule.h"
#include "planning/operations/OrderItems.h"

// Items that were planned without the engine store a start and minutes; their end follows from the working times.
namespace korvane::planning {

/// The end that the item shows: for an item whose end the client computes, the gross end of its minutes from its
/// start on the employee's working times, else the stored one.
LocalTime ShownEnd(const KorvaneOrderItem& item, const WorkSchedule& schedule);

/// Whether the stored end of such an item is out of date.
bool NeedsEndCorrection(const KorvaneOrderItem& item, const WorkSchedule& schedule);

/// Stores the ends that `ShownEnd` gives. It is meant to run once after a load, never while painting.
Task<> StoreCorrectedEnds(std::vector<std::pair<int, LocalTime>> ends);

} // namespace korvane::planning
