#pragma once

#include "planning/engine/Job.h"
#include "planning/engine/TimeLine.h"

// The way from an order record into a run, and back.
namespace korvane::planning {

Job ToJob(const KorvaneOrders& order);

/// Leaves in the order what the run found: its last rating and reason, and its place if it got one.
void WriteBack(const Job& job, std::span<const TimeLinePtr> timeLines, KorvaneOrders& order);

} // namespace korvane::planning
