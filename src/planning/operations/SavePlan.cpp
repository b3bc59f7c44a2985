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

namespace korvane::planning {
namespace {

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

    int counted = 0;
    for (const KorvaneOrdersPtr& order : resultOrders) {
        const LocalTime day = (byFirstDay ? order->RatingFirstQuarterDate : order->RatingLastQuarterDate).Date();
        if (day > lastDay.Date())
            continue;
        if (progress)
            progress(counted++);
        if (order->RemoveFromPlanningBoard)
            continue;
        const KorvaneOrderItemPtr item = NewItemFor(*order);
        item->DistributedId = plan->Id;
        try {
            co_await StorePlannedOrder(order, item, plan->Id);
            outcome.saved.push_back(order);
        } catch (const WriteError& error) {
            outcome.refused.push_back(order);
            outcome.refusals << QString("%1: %2").arg(order->OrderNumberOrId(), MessageOf(error));
        }
    }
    for (const KorvaneOrdersPtr& order : outcome.saved) {
        try {
            co_await LinkToChild(order);
        } catch (const WriteError& error) {
            outcome.refusals << QString("%1: %2").arg(order->OrderNumberOrId(), MessageOf(error));
        }
    }
    co_return outcome;
}

} // namespace korvane::planning
