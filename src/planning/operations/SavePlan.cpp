#include "planning/operations/SavePlan.h"

#include "core/Format.h"
#include "core/Lang.h"
#include "planning/operations/OrderItems.h"
#include "planning/operations/PlanningHelper.h"
#include "planning/operations/board/StoredRuns.h"
#include "store/Generell.h"
#include "store/WriteError.h"
#include "store/tables/orders/KorvaneOrderItem.h"
#include "store/tables/orders/KorvaneOrders.h"
#include "store/tables/planning/KorvaneSimulation.h"

#include <deque>

namespace korvane::planning {
namespace {

/// Enough to keep the server busy while the answers come back.
constexpr size_t WritesUnderWay = 8;

KorvaneSimulationPtr NewPlanRow()
{
    const auto plan = std::make_shared<KorvaneSimulation>();
    plan->CompanyId = Generell::CompanyId;
    plan->OwnerId = Generell::UserId;
    plan->State = RunState::Open;
    plan->Note = QStringList{Lang::GetString("planning"), Lang::GetString("of"), FormatDateTime(LocalTime::Now()),
                             Lang::GetString("by"), Generell::UserName}
                     .join(u' ');
    return plan;
}

/// The first items of an order and of the order that follows it are chained, and the ride home between them dropped.
Task<> LinkToChild(KorvaneOrdersPtr order)
{
    using Item = KorvaneOrderItem;
    if (order->ChildOrderId == 0)
        co_return;
    const OrderItemList items = co_await ItemsOfOrder(order->Id);
    const OrderItemList childItems = items.empty() ? OrderItemList() : co_await ItemsOfOrder(order->ChildOrderId);
    if (childItems.empty())
        co_return;
    const KorvaneOrderItemPtr item = items.front();
    const KorvaneOrderItemPtr child = childItems.front();
    co_await item->SaveValues({{&Item::ChildOrderItemId, child->Id},
                               {&Item::FollowingOrderItemId, child->Id},
                               {&Item::SupressHomeRide, true}});
    co_await child->SaveValues({{&Item::ParentOrderItemId, item->Id}, {&Item::PreviousOrderItemId, item->Id}});
}

} // namespace

Task<PlanSaved> SavePlan(std::vector<KorvaneOrdersPtr> resultOrders, LocalTime lastDay, bool byFirstDay,
                         std::function<void(int)> progress)
{
    PlanSaved outcome;
    const KorvaneSimulationPtr plan = NewPlanRow();
    co_await plan->Insert();
    outcome.simulationId = plan->Id;

    // The orders up to the last day; those taken off the board count but get nothing.
    std::vector<KorvaneOrdersPtr> lookedAt;
    for (const KorvaneOrdersPtr& order : resultOrders) {
        const LocalTime day = (byFirstDay ? order->RatingFirstQuarterDate : order->RatingLastQuarterDate).Date();
        if (day <= lastDay.Date())
            lookedAt.push_back(order);
    }

    // The orders do not depend on each other, so several are under way at once; the answers are taken in turn.
    std::deque<Task<>> writes;
    size_t started = 0;
    for (size_t index = 0; index < lookedAt.size(); ++index) {
        if (progress)
            progress(int(index));
        for (; started < lookedAt.size() && writes.size() < WritesUnderWay; ++started) {
            const KorvaneOrdersPtr& next = lookedAt[started];
            if (next->RemoveFromPlanningBoard)
                continue;
            const KorvaneOrderItemPtr item = NewItemFor(*next);
            item->DistributedId = plan->Id;
            writes.push_back(StorePlannedOrder(next, item, plan->Id));
        }
        const KorvaneOrdersPtr& order = lookedAt[index];
        if (order->RemoveFromPlanningBoard)
            continue;
        const Task<> write = writes.front();
        writes.pop_front();
        try {
            co_await write;
            outcome.saved.push_back(order);
        } catch (const WriteError& error) {
            outcome.refused.push_back(order);
            outcome.refusals << QString("%1: %2").arg(order->OrderNumberOrId(), MessageOf(error));
        }
    }

    std::vector<std::pair<KorvaneOrdersPtr, Task<>>> links;
    for (const KorvaneOrdersPtr& order : outcome.saved) {
        if (order->ChildOrderId != 0)
            links.emplace_back(order, LinkToChild(order));
    }
    for (auto& [order, link] : links) {
        try {
            co_await link;
        } catch (const WriteError& error) {
            outcome.refusals << QString("%1: %2").arg(order->OrderNumberOrId(), MessageOf(error));
        }
    }
    co_return outcome;
}

} // namespace korvane::planning
