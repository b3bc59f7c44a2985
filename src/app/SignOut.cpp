/*
 * Ends a session in bounded steps: SignOut waits for saves, requests and commands, then releases
 * the simulation locks, at most about five seconds in all.
 */
#include "app/SignOut.h"

#include "planning/operations/SimulationLocks.h"
#include "planning/operations/Transaction.h"
#include "store/ServerAccess.h"

#include <QDeadlineTimer>

namespace korvane {
namespace {

using namespace std::chrono_literals;

// Asks before the first delay, so finished work costs no time. The caller is not told whether the
// limit was reached.
Task<> WaitAtMost(std::chrono::milliseconds limit, std::function<bool()> isDone)
{
    for (const QDeadlineTimer deadline(limit); !isDone() && !deadline.hasExpired();)
        co_await Delay(10ms);
}

/// A command may compute between two writes, with no request outstanding.
bool CommandsHaveEnded()
{
    return planning::Transaction::InProgress() == 0;
}

} // namespace

Task<> SignOut(Task<> saving)
{
    co_await WaitAtMost(3s,
                        [&] { return saving.IsDone() && ServerAccess::PendingRequests() == 0 && CommandsHaveEnded(); });
    const Task<> release = planning::ReleaseSimulationLocks();
    co_await WaitAtMost(2s, [&] { return release.IsDone(); });
}

Task<> FinishCommands()
{
    co_await WaitAtMost(3s, CommandsHaveEnded);
}

} // namespace korvane
