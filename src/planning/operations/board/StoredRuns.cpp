/*
 * Lists the selected company's open runs and closes a run by handing its items to Send2Employee or
 * by undoing them. Both ways collect the items first and write the run's new state last, so an
 * exception part way leaves the run open. Undoing uses one transaction per item, so orders already
 * reset stay reset when a later one fails.
 */
#include "planning/operations/board/StoredRuns.h"

#include "planning/operations/DistributeOrder.h"
#include "store/Generell.h"
#include "store/tables/orders/KorvaneOrderItem.h"
#include "store/tables/orders/KorvaneOrders.h"
#include "store/tables/planning/KorvaneSimulation.h"

namespace korvane::planning {
namespace {

/// The day distribution stores ids of another table in `DistributedId`, so the order has to name the run too.
Task<OrderItemList> ItemsOfRun(int runId)
{
    OrderItemList items =
        co_await WithOrders(co_await Table::Select<KorvaneOrderItem>(Where(&KorvaneOrderItem::DistributedId, runId)));
    std::erase_if(items, [&](const KorvaneOrderItemPtr& item) { return item->Order->SimulationId != runId; });
    co_return items;
}

Task<> TakeBackOrder(Transaction* change, int orderId, int runId)
{
    using R = KorvaneOrders;
    const KorvaneOrdersPtr order = co_await FindOrder(orderId);
    // An order with two items in the run arrives here twice: the first pass sets its SimulationId
    // to 0, so the second ends here without writing.
    if (!order || order->SimulationId != runId || order->OrderState > OrderStateId::Planned)
        co_return;
    co_await change->SaveValues(order, {{&R::OrderState, int(OrderStateId::New)}, {&R::SimulationId, 0}});
    // Takes every item that ItemsOfOrder finds for the order, not just those whose DistributedId
    // names the run.
    for (const KorvaneOrderItemPtr& item : co_await ItemsOfOrder(orderId))
        co_await change->Remove(item);
}

} // namespace

Task<std::vector<KorvaneSimulationPtr>> OpenRuns(bool newestFirst)
{
    using R = KorvaneSimulation;
    auto runs =
        co_await Table::Select<R>(Where(&R::State, int(RunState::Open)).And(&R::CompanyId, Generell::CompanyId));
    // The sort is stable, so runs with an equal Created keep the server's order.
    if (newestFirst)
        std::ranges::stable_sort(runs, std::greater(), &R::Created);
    co_return runs;
}

Task<> ReleaseRun(KorvaneSimulationPtr run)
{
    co_await Send2Employee(co_await ItemsOfRun(run->Id));
    co_await run->SaveValues({{&KorvaneSimulation::State, int(RunState::Sent)}});
}

Task<> TakeBackRun(KorvaneSimulationPtr run, ProgressReport progress)
{
    const OrderItemList items = co_await ItemsOfRun(run->Id);
    int done = 0;
    for (const KorvaneOrderItemPtr& item : items) {
        co_await Atomically([&](Transaction* change) { return TakeBackOrder(change, item->OrderId, run->Id); });
        // Items whose order was passed over count as well, so the last report has done equal to
        // total.
        if (progress)
            progress(++done, static_cast<int>(items.size()));
    }
    co_await run->SaveValues({{&KorvaneSimulation::State, int(RunState::TakenBack)}});
}

} // namespace korvane::planning
