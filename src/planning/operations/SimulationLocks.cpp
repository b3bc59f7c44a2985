#include "planning/operations/SimulationLocks.h"

#include "store/Generell.h"
#include "store/Table.h"
#include "store/tables/orders/KorvaneOrders.h"

#include <QTimer>

namespace korvane::planning {
namespace {

using R = KorvaneOrders;

int locksInUse = 0;

std::vector<Deferred<>>& WaitingForLocks()
{
    static std::vector<Deferred<>> waiting;
    return waiting;
}

/// Continues once nothing holds the locks; whoever continues first may hold them again, so each waiter looks anew.
Task<> LocksFree()
{
    while (locksInUse > 0) {
        const Deferred<> free;
        WaitingForLocks().push_back(free);
        co_await free.Result();
    }
}

} // namespace

LocksInUse::LocksInUse()
{
    ++locksInUse;
}

LocksInUse::~LocksInUse()
{
    if (--locksInUse > 0)
        return;
    // Later, from the event loop: the holder may be a coroutine that is ending, which the waiters must not run inside.
    QTimer::singleShot(0, [] {
        for (const Deferred<>& waiter : std::exchange(WaitingForLocks(), {}))
            waiter.Resolve();
    });
}

Task<> NormaliseOrderColumns()
{
    for (const ColumnRef& column :
         std::vector<ColumnRef>{&R::Locked4SimulationBy, &R::InvalidOrder, &R::QualificationId})
        co_await Table::BulkSave<R>(column, 0, Where(column, "IS NULL", {}));
}

Task<> ReleaseSimulationLocks()
{
    // The user who asks, even when a sign-out has forgotten them by the time the save ends.
    const int user = Generell::UserId;
    co_await LocksFree();
    const LocksInUse releasing;
    co_await Table::BulkSave<R>(&R::Locked4SimulationBy, 0, Where(&R::Locked4SimulationBy, user));
}

FilterDef HeldByUser(FilterDef filter)
{
    if (!filter.empty())
        filter.pop_back();
    return filter.And(&R::Locked4SimulationBy, Generell::UserId);
}

Task<Records<KorvaneOrders>> LockCandidates(FilterDef filter)
{
    co_await LocksFree();
    co_await Table::BulkSave<R>(&R::Locked4SimulationBy, Generell::UserId, filter);
    co_return co_await Table::Select<R>(HeldByUser(filter));
}

} // namespace korvane::planning
