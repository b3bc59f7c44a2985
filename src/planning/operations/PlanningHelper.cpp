#include "planning/operations/PlanningHelper.h"

#include "core/Rounding.h"
#include "geo/BingRouteHelper.h"
#include "planning/engine/Planning.h"
#include "store/tables/orders/KorvaneOrderItem.h"
#include "store/tables/orders/KorvaneOrders.h"
#include "store/tables/staff/KorvaneEmployee.h"

namespace korvane::planning {
namespace {

void WritePlannedTimes(KorvaneOrderItem& item, const KorvaneOrders& order)
{
    item.StartDateTime = order.PlanningStart;
    item.EndDateTime = order.PlanningEnd;
    item.OrderId = order.Id;
    item.EmployeeId = order.Employee->Id;
    item.SubItem_TimeNeeded = RoundToEven(order.WorkingDurationNeeded());
    const bool beginsWithRide = !order.timeParts.empty() && order.timeParts.front().IsRide();
    item.DrivingTimeToCustomer = beginsWithRide ? order.timeParts.front().QuarterCount * MinutesPerQuarter : 0;
    item.TimePartsInfo = ToTimePartsInfo(order.timeParts);
}

Task<> LinkToPrevious(KorvaneOrderItemPtr item)
{
    if (const KorvaneOrderItemPtr previous = co_await FindItem(item->PreviousOrderItemId))
        co_await previous->SaveValues({{&KorvaneOrderItem::FollowingOrderItemId, item->Id}});
}

/// Plans the item's share of `order`, a copy that is never stored, and stores the item. The employee drives on from the
/// item before it.
Task<bool> PlanShare(KorvaneOrderItemPtr item, KorvaneOrdersPtr order, KorvaneEmployeePtr employee, LocalTime start,
                     bool snap, PlanningOptions options)
{
    order->TimeNeeded = item->SubItem_TimeNeeded;
    Planning planning(options);
    if ((co_await planning.CalculateSingleOrder(order, employee, start, snap, item->Id)).empty())
        co_return false;

    WritePlannedTimes(*item, *order);
    item->PreviousOrderItemId = planning.PreviousOrderItemId;
    co_await item->Save();
    co_await SetSupressHomeRide(item->PreviousOrderItemId, true);
    co_return true;
}

Task<bool> PlanAlone(KorvaneOrderItemPtr item, KorvaneEmployeePtr employee, LocalTime start, bool snap,
                     PlanningOptions options)
{
    const KorvaneOrdersPtr order = co_await FindOrder(item->OrderId);
    if (!order || !employee)
        co_return false;
    order->NecessaryEmployeeCount = 1;
    co_return co_await PlanShare(item, order, employee, start, snap, options);
}

/// Only the item of a split order has a state of its own.
Task<bool> IsReleased(KorvaneOrderItemPtr item)
{
    int state = item->OrderItemState;
    if (state == OrderStateId::None) {
        if (const KorvaneOrdersPtr order = co_await FindOrder(item->OrderId))
            state = order->OrderState;
    }
    co_return state > OrderStateId::Planned;
}

/// The follower no longer sets out from the item's customer, so its ride is worked out again.
Task<> ReplanFollower(int followerId, PlanningOptions options)
{
    const KorvaneOrderItemPtr follower = co_await FindItem(followerId);
    if (!follower || co_await IsReleased(follower))
        co_return;
    const KorvaneEmployeePtr employee = co_await FindEmployee(follower->EmployeeId);
    if (co_await PlanAlone(follower, employee, follower->StartDateTime, false, options))
        co_await LinkToPrevious(follower);
}

} // namespace

Task<KorvaneOrderItemPtr> CalculateOrderItem(KorvaneOrdersPtr order, KorvaneEmployeePtr employee, LocalTime start,
                                             bool snap, PlanningOptions options)
{
    if (options.AlternativeLat != 0 && options.AlternativeLng != 0) {
        options.CalculatedRealDrivingTime = RoundToEven(co_await BingRouteHelper::CalculateRideTime(
            order->CustomerLat, order->CustomerLng, options.AlternativeLat, options.AlternativeLng));
    }
    Planning planning(options);
    if ((co_await planning.CalculateSingleOrder(order, employee, start, snap)).empty())
        co_return nullptr;

    const KorvaneOrderItemPtr item = NewItemFor(*order);
    item->PreviousOrderItemId = planning.PreviousOrderItemId;
    co_await StorePlannedOrder(order, item);
    co_await SetSupressHomeRide(item->PreviousOrderItemId, true);
    co_await LinkToPrevious(item);
    co_return item;
}

Task<bool> CalculateOrderItem(KorvaneOrderItemPtr item, KorvaneEmployeePtr employee, LocalTime start, bool snap,
                              PlanningOptions options)
{
    const int oldPreviousId = item->PreviousOrderItemId;
    if (!co_await PlanAlone(item, employee, start, snap, options))
        co_return false;

    if (item->FollowingOrderItemId != 0) {
        co_await ReplanFollower(item->FollowingOrderItemId, options);
        item->FollowingOrderItemId = 0;
        co_await item->Save();
    }
    co_await LinkToPrevious(item);
    if (oldPreviousId != item->PreviousOrderItemId)
        co_await SetSupressHomeRide(oldPreviousId, false);
    co_return true;
}

Task<bool> RecalculateOrderItem(KorvaneOrderItemPtr item, PlanningOptions options)
{
    const KorvaneOrdersPtr order = co_await FindOrder(item->OrderId);
    const KorvaneEmployeePtr employee = co_await FindEmployee(item->EmployeeId);
    if (!order || !employee)
        co_return false;
    co_return co_await PlanShare(item, order, employee, item->StartDateTime, false, options);
}

KorvaneOrderItemPtr NewItemFor(const KorvaneOrders& plannedOrder)
{
    const auto item = std::make_shared<KorvaneOrderItem>();
    WritePlannedTimes(*item, plannedOrder);
    item->OrderItemNecessaryEmployeeCount = plannedOrder.NecessaryEmployeeCount;
    return item;
}

Task<> StorePlannedOrder(KorvaneOrdersPtr order, KorvaneOrderItemPtr item, int simulationId)
{
    co_await item->Insert();

    auto fields = std::tie(order->OrderState, order->Locked4SimulationBy, order->SimulationId);
    const std::tuple<int, int, int> before = fields;
    fields = std::tuple<int, int, int>(OrderStateId::Planned, 0, simulationId);
    std::exception_ptr refusal;
    try {
        co_return co_await order->Save();
    } catch (const std::exception&) {
        refusal = std::current_exception();
    }

    // An item of an order that still counts as open would let it be planned twice.
    fields = before;
    co_await item->Delete();
    std::rethrow_exception(refusal);
}

} // namespace korvane::planning
