#include "planning/operations/PlanningHelper.h"

#include "core/Format.h"
#include "core/Lang.h"
#include "core/Rounding.h"
#include "geo/BingRouteHelper.h"
#include "planning/engine/Planning.h"
#include "store/tables/orders/KorvaneOrderItem.h"
#include "store/tables/orders/KorvaneOrders.h"
#include "store/tables/staff/KorvaneEmployee.h"

#include <ranges>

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

Task<> LinkToPrevious(Transaction* change, KorvaneOrderItemPtr item)
{
    if (const KorvaneOrderItemPtr previous = co_await FindItem(item->PreviousOrderItemId))
        co_await change->SaveValues(previous, {{&KorvaneOrderItem::FollowingOrderItemId, item->Id}});
}

/// Work that was done, or due, before now stays when it was, where the engine would plan it from now on: the item keeps
/// its start and rides, and its end moves by the quarters of work that its minutes change.
Task<Placement> ResizeInPlace(Transaction* change, KorvaneOrderItemPtr item, const KorvaneOrders& order,
                              const KorvaneEmployee& employee)
{
    std::vector<TimeParts> parts = ParseTimePartsInfo(item->TimePartsInfo);
    const auto isWork = [](const TimeParts& part) { return part.TimeType == TimeTypeEnum::WorkingTime; };
    const auto lastWork = std::ranges::find_if(parts | std::views::reverse, isWork);
    if (lastWork == parts.rend()) {
        item->EndDateTime = item->StartDateTime.AddMinutes(item->SubItem_TimeNeeded);
    } else {
        const double perQuarter = (employee.HasOneAttendant ? 2 : 1) * MinutesPerQuarter;
        double planned = 0;
        for (const TimeParts& part : parts | std::views::filter(isWork))
            planned += part.QuarterCount;
        // Work of several days gives or takes on its last day, which keeps a quarter.
        const double added =
            std::max(RoundToEven(order.WorkingDurationNeeded() / perQuarter) - planned, 1 - lastWork->QuarterCount);
        lastWork->QuarterCount += added;
        item->EndDateTime = item->EndDateTime.AddMinutes(static_cast<int>(added) * MinutesPerQuarter);
        item->TimePartsInfo = ToTimePartsInfo(parts);
    }
    co_await change->Save(item);
    co_return Placement{.placed = true};
}

/// Plans the item's share of `order`, a copy that is never stored, and stores the item. The employee drives on from the
/// item before it.
Task<Placement> PlanShare(Transaction* change, KorvaneOrderItemPtr item, KorvaneOrdersPtr order,
                          KorvaneEmployeePtr employee, LocalTime start, bool snap, PlanningOptions options)
{
    order->TimeNeeded = item->SubItem_TimeNeeded;
    // Planned again where it stands, but begun before now.
    if (start == item->StartDateTime && start < LocalTime::Now() && employee->Id == item->EmployeeId)
        co_return co_await ResizeInPlace(change, item, *order, *employee);
    Planning planning(options);
    if ((co_await planning.CalculateSingleOrder(order, employee, start, snap, item->Id)).empty())
        co_return Placement{.reason = order->RatingLastExcludeReason, .order = order->OrderNumberOrId()};

    WritePlannedTimes(*item, *order);
    item->PreviousOrderItemId = planning.PreviousOrderItemId;
    co_await change->Save(item);
    co_await SetSupressHomeRide(change, item->PreviousOrderItemId, true);
    co_return Placement{.placed = true};
}

Task<Placement> PlanAlone(Transaction* change, KorvaneOrderItemPtr item, KorvaneEmployeePtr employee, LocalTime start,
                          bool snap, PlanningOptions options)
{
    const KorvaneOrdersPtr order = co_await FindOrder(item->OrderId);
    if (!order || !employee)
        co_return Placement{};
    order->NecessaryEmployeeCount = 1;
    co_return co_await PlanShare(change, item, order, employee, start, snap, options);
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
Task<> ReplanFollower(Transaction* change, int followerId, PlanningOptions options)
{
    const KorvaneOrderItemPtr follower = co_await FindItem(followerId);
    if (!follower || co_await IsReleased(follower))
        co_return;
    const KorvaneEmployeePtr employee = co_await FindEmployee(follower->EmployeeId);
    if (PlacedOrTold(change, *follower,
                     co_await PlanAlone(change, follower, employee, follower->StartDateTime, false, options)))
        co_await LinkToPrevious(change, follower);
}

} // namespace

Task<KorvaneOrderItemPtr> FindPlace(KorvaneOrdersPtr order, KorvaneEmployeePtr employee, LocalTime start, bool snap,
                                    PlanningOptions options)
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
    co_return item;
}

Task<> ChainToPrevious(Transaction* change, KorvaneOrderItemPtr item)
{
    co_await SetSupressHomeRide(change, item->PreviousOrderItemId, true);
    co_await LinkToPrevious(change, item);
}

Task<KorvaneOrderItemPtr> CalculateOrderItem(Transaction* change, KorvaneOrdersPtr order, KorvaneEmployeePtr employee,
                                             LocalTime start, bool snap, PlanningOptions options)
{
    const KorvaneOrderItemPtr item = co_await FindPlace(order, employee, start, snap, options);
    if (item) {
        co_await StorePlannedOrder(change, order, item);
        co_await ChainToPrevious(change, item);
    }
    co_return item;
}

Task<Placement> CalculateOrderItem(Transaction* change, KorvaneOrderItemPtr item, KorvaneEmployeePtr employee,
                                   LocalTime start, bool snap, PlanningOptions options)
{
    const int oldPreviousId = item->PreviousOrderItemId;
    const int oldEmployeeId = item->EmployeeId;
    if (Placement placement = co_await PlanAlone(change, item, employee, start, snap, options); !placement)
        co_return placement;

    if (item->FollowingOrderItemId != 0) {
        // A child follows by a rule of its own, which every caller applies afterwards; planning it here as well would
        // tell of a failure that the child's own step then mends or tells in its words.
        if (item->FollowingOrderItemId != item->ChildOrderItemId)
            co_await ReplanFollower(change, item->FollowingOrderItemId, options);
        item->FollowingOrderItemId = 0;
        co_await change->Save(item);
    }
    co_await LinkToPrevious(change, item);
    if (oldPreviousId != item->PreviousOrderItemId)
        co_await RestoreRideHome(change, oldPreviousId, oldEmployeeId);
    co_return Placement{.placed = true};
}

Task<Placement> RecalculateOrderItem(Transaction* change, KorvaneOrderItemPtr item, PlanningOptions options)
{
    const KorvaneOrdersPtr order = co_await FindOrder(item->OrderId);
    const KorvaneEmployeePtr employee = co_await FindEmployee(item->EmployeeId);
    if (!order || !employee)
        co_return Placement{};
    co_return co_await PlanShare(change, item, order, employee, item->StartDateTime, false, options);
}

KorvaneOrderItemPtr NewItemFor(const KorvaneOrders& plannedOrder)
{
    const auto item = std::make_shared<KorvaneOrderItem>();
    WritePlannedTimes(*item, plannedOrder);
    item->OrderItemNecessaryEmployeeCount = plannedOrder.NecessaryEmployeeCount;
    return item;
}

KorvaneOrderItemPtr NewItemAt(int orderId, int employeeId, LocalTime start, LocalTime end, int minutes)
{
    const auto item = std::make_shared<KorvaneOrderItem>();
    item->OrderId = orderId;
    item->EmployeeId = employeeId;
    item->StartDateTime = start;
    item->EndDateTime = end;
    item->SubItem_TimeNeeded = minutes;
    return item;
}

Task<> StorePlannedOrder(Transaction* change, KorvaneOrdersPtr order, KorvaneOrderItemPtr item, int simulationId,
                         KorvaneOrdersPtr stored)
{
    co_await change->Insert(item);

    // Finding a place takes time, in which somebody else may have planned the order.
    if (!stored)
        stored = co_await FindOrder(order->Id);
    const auto changed = [&] {
        return WriteError(QString("Der Auftrag %1 wurde inzwischen geändert und wurde nicht eingeplant.")
                              .arg(order->OrderNumberOrId()));
    };
    if (!stored || stored->OrderState != order->OrderState)
        throw changed();

    // Only what planning changes: the rest of the order was read long ago and may have been edited since.
    const std::vector<ColumnValue> planned{{&KorvaneOrders::OrderState, int(OrderStateId::Planned)},
                                           {&KorvaneOrders::Locked4SimulationBy, 0},
                                           {&KorvaneOrders::SimulationId, simulationId}};
    // Another user, or a second drop of the same order, may be planning it at this very moment: the row is written
    // only as it was just read. A row without a change time is first claimed by its state.
    if (stored->Modified.IsSet()) {
        if (!co_await change->SaveValuesIfUnchanged(order, planned, stored))
            throw changed();
        co_return;
    }
    if (!co_await change->SaveIfStill(stored, planned.front(), stored->OrderState))
        throw changed();
    co_await change->SaveValues(order, planned, stored);
}

bool PlacedOrTold(Transaction* change, const KorvaneOrderItem& item, const Placement& placement)
{
    if (placement)
        return true;
    const QString order = placement.order.isEmpty() ? QString::number(item.OrderId) : placement.order;
    const QString text = QString("Der Einsatz des Auftrags %1 am %2 konnte nicht neu eingeplant werden und behält "
                                 "seine bisherige Zeit.")
                             .arg(order, FormatDateTime(item.StartDateTime));
    change->Tell("Einsatz nicht neu eingeplant", (text + u'\n' + placement.reason).trimmed());
    return false;
}

void TellNotPlanned(Transaction* change, const KorvaneOrders& order, const QString& reason)
{
    const QString text = Lang::GetString("order_not_planned_message").replace("{0}", order.OrderNumberOrId());
    change->Tell(Lang::GetString("order_not_planned"), (text + u'\n' + reason).trimmed());
}

void TellNotPlanned(Transaction* change, const KorvaneOrders& plannedOrder)
{
    TellNotPlanned(change, plannedOrder, plannedOrder.RatingLastExcludeReason);
}

Task<KorvaneOrderItemPtr> CalculateOrderItem(KorvaneOrdersPtr order, KorvaneEmployeePtr employee, LocalTime start,
                                             bool snap, PlanningOptions options)
{
    return Atomically(
        [=](Transaction* change) { return CalculateOrderItem(change, order, employee, start, snap, options); });
}

Task<Placement> CalculateOrderItem(KorvaneOrderItemPtr item, KorvaneEmployeePtr employee, LocalTime start, bool snap,
                                   PlanningOptions options)
{
    return Atomically(
        [=](Transaction* change) { return CalculateOrderItem(change, item, employee, start, snap, options); });
}

Task<Placement> RecalculateOrderItem(KorvaneOrderItemPtr item, PlanningOptions options)
{
    return Atomically([=](Transaction* change) { return RecalculateOrderItem(change, item, options); });
}

Task<> StorePlannedOrder(KorvaneOrdersPtr order, KorvaneOrderItemPtr item, int simulationId, KorvaneOrdersPtr stored)
{
    return Atomically(
        [=](Transaction* change) { return StorePlannedOrder(change, order, item, simulationId, stored); });
}

} // namespace korvane::planning
