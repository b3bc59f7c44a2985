#pragma once

#include "planning/engine/Job.h"
#include "planning/engine/PlanningOptions.h"
#include "planning/engine/Slot.h"

namespace korvane::planning {

inline constexpr double DefaultAirSpeed = 50;

/// The minutes of a straight-line ride: whole quarters, at least one. An `airSpeed` of 0 stands for the default.
double CalculateRideTime(double kilometres, double airSpeed);

/// The kilometres from the worker's home to the job; 0 for a worker without coordinates.
double HomeDistance(const Worker& worker, const Job& job);

/// Works out `job.plan`, the rides, work and nights of the job from the slot on. False, with the reason in the job,
/// when it does not fit into the free run or the period. Writes into the job only, so several jobs can be planned on
/// one slot at the same time.
bool CalculateOrderRating(Job& job, const Slot& slot, const RunRules& rules, double homeDistance);

/// Whether the plan can be carried out as it stands: no part of it has a negative length.
bool HasSoundParts(const TimePlan& plan);

} // namespace korvane::planning
