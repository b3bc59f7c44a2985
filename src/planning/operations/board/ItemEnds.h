#pragma once

#include "planning/calendar/WorkSchedule.h"
#include "planning/operations/OrderItems.h"

#include <optional>

// Items that were planned without the engine store a start and minutes; their end follows from the working times.
namespace korvane::planning {

/// The end that the item shows: for an item whose end the client computes, the gross end of its minutes from its
/// start on the employee's working times, else the stored one. An item without minutes of its own takes its order's.
/// The stored end of an item that a device made stands, and so does its ride home.
LocalTime ShownEnd(const KorvaneOrderItem& item, const WorkSchedule& schedule);

/// What such an item must store so that the server has what the board shows: its end, and the minutes that the end
/// was computed from.
struct EndCorrection
{
    KorvaneOrderItemPtr item;
    LocalTime end;
    int minutes = 0;
};

/// The correction of an item whose stored end is out of date, or that has no minutes of its own yet; none otherwise.
std::optional<EndCorrection> EndCorrectionOf(const KorvaneOrderItemPtr& item, const WorkSchedule& schedule);

/// An item planned without the engine or on a device that has no minutes of its own shows and counts its order's; only
/// `EndCorrectionOf` stores them. Call it after that, which needs to see the stored minutes.
void TakeOrderMinutes(KorvaneOrderItem& item);

/// Stores the corrections, each item's end and minutes together, through the items themselves: they take the
/// server's `Modified`, so that the next move of such an item is not taken for a colleague's change. It is meant to
/// run once after a load, never while painting.
Task<> StoreCorrectedEnds(std::vector<EndCorrection> corrections);

} // namespace korvane::planning
