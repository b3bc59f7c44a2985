#pragma once

#include "planning/operations/OrderItems.h"

// The stored runs of the automatic planner. A run stays open until all of it has been released or taken back.
namespace korvane::planning {

/// The `State` of a `KorvaneSimulation`. A run is `Saving` until every order of it has been written, and is offered
/// for sending only once it is `Open`.
struct RunState
{
    enum : int { Open = 1, Sent, TakenBack, Saving };
};

/// The open runs of the selected company, in the server's order or the newest first.
Task<std::vector<KorvaneSimulationPtr>> OpenRuns(bool newestFirst = false);

Task<> ReleaseRun(KorvaneSimulationPtr run);

/// Told the items done and their total. It is also called after the widget that passed it has gone.
using ProgressReport = std::function<void(int done, int total)>;

/// Makes the run's orders new again and deletes their items. Released orders stay as they are.
Task<> TakeBackRun(KorvaneSimulationPtr run, ProgressReport progress = {});

} // namespace korvane::planning
