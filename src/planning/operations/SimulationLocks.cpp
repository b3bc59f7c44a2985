#include "planning/operations/SimulationLocks.h"

#include "store/Generell.h"
#include "store/Table.h"
#include "store/tables/orders/KorvaneOrders.h"

namespace korvane::planning {

using R = KorvaneOrders;

Task<> NormaliseOrderColumns()
{
    for (const ColumnRef& column :
         std::vector<ColumnRef>{&R::Locked4SimulationBy, &R::InvalidOrder, &R::QualificationId})
        co_await Table::BulkSave<R>(column, 0, Where(column, "IS NULL", {}));
}

Task<> ReleaseSimulationLocks()
{
    co_await Table::BulkSave<R>(&R::Locked4SimulationBy, 0, Where(&R::Locked4SimulationBy, Generell::UserId));
}

FilterDef HeldByUser(FilterDef filter)
{
    if (!filter.empty())
        filter.pop_back();
    return filter.And(&R::Locked4SimulationBy, Generell::UserId);
}

Task<Records<KorvaneOrders>> LockCandidates(FilterDef filter)
{
    co_await Table::BulkSave<R>(&R::Locked4SimulationBy, Generell::UserId, filter);
    co_return co_await Table::Select<R>(HeldByUser(filter));
}

} // namespace korvane::planning
