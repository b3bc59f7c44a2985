#pragma once

#include "planning/engine/PlanningOptions.h"
#include "planning/operations/OrderItems.h"

// Plans one order item with the engine and stores it. `snap` is explained at `Planning::CalculateSingleOrder`.
namespace korvane::planning {

/// Plans the order as a new item, links it to the item before, and stores the order as planned. Null when it does not
/// fit; the order's `RatingLastExcludeReason` may then say why. From an alternative position the ride is the routed
/// one.
Task<KorvaneOrderItemPtr> CalculateOrderItem(KorvaneOrdersPtr order, KorvaneEmployeePtr employee, LocalTime start,
                                             bool snap, PlanningOptions options = {});

/// Whether a stored item has found a place. The engine plans a copy of the item's order, so its reason for a refusal
/// comes back here.
struct Placement
{
    bool placed = false;
    /// Why not, where the engine says so.
    QString reason;
    /// The item's order as the user knows it, where it was read.
    QString order;

    explicit operator bool() const { return placed; }
};

/// Plans the minutes of a stored item anew, and mends the links and rides home of its old and new neighbours. When it
/// does not fit, nothing is written, not even what the caller has changed in the item.
Task<Placement> CalculateOrderItem(KorvaneOrderItemPtr item, KorvaneEmployeePtr employee, LocalTime start, bool snap,
                                   PlanningOptions options = {});

/// The same on the item's own employee and from its own start, leaving its neighbours alone.
Task<Placement> RecalculateOrderItem(KorvaneOrderItemPtr item, PlanningOptions options = {});

/// The item, not yet stored, for an order that the engine has placed.
KorvaneOrderItemPtr NewItemFor(const KorvaneOrders& plannedOrder);

/// The `SimulationId` of an order that is part of no stored plan.
inline constexpr int NoSimulation = -1;

/// Inserts the item and stores its order as planned and unlocked. When the order is refused, or has changed its state
/// since it was read, no item stays. `stored` is the order's row as the caller has just read it; without it the row
/// is read here.
Task<> StorePlannedOrder(KorvaneOrdersPtr order, KorvaneOrderItemPtr item, int simulationId = NoSimulation,
                         KorvaneOrdersPtr stored = {});

// The same as steps of a larger change.
Task<KorvaneOrderItemPtr> CalculateOrderItem(Transaction* change, KorvaneOrdersPtr order, KorvaneEmployeePtr employee,
                                             LocalTime start, bool snap, PlanningOptions options);
Task<Placement> CalculateOrderItem(Transaction* change, KorvaneOrderItemPtr item, KorvaneEmployeePtr employee,
                                   LocalTime start, bool snap, PlanningOptions options);
Task<Placement> RecalculateOrderItem(Transaction* change, KorvaneOrderItemPtr item, PlanningOptions options);
Task<> StorePlannedOrder(Transaction* change, KorvaneOrdersPtr order, KorvaneOrderItemPtr item,
                         int simulationId = NoSimulation, KorvaneOrdersPtr stored = {});

/// The new item, not yet stored, at the place that the engine finds for the order. Null when it does not fit.
Task<KorvaneOrderItemPtr> FindPlace(KorvaneOrdersPtr order, KorvaneEmployeePtr employee, LocalTime start, bool snap,
                                    PlanningOptions options);
/// The employee drives on to the stored item from the one before it.
Task<> ChainToPrevious(Transaction* change, KorvaneOrderItemPtr item);

/// An item, not yet stored, that is placed by hand.
KorvaneOrderItemPtr NewItemAt(int orderId, int employeeId, LocalTime start, LocalTime end, int minutes);

/// For an item that another change carries along, which keeps its times when it finds no new place: answers whether
/// it was placed, and otherwise has the user told which item kept them, and why where the engine says so.
bool PlacedOrTold(Transaction* change, const KorvaneOrderItem& item, const Placement& placement);

/// Has the user told that the engine found no place for the order, and why if it has said so.
void TellNotPlanned(Transaction* change, const KorvaneOrders& order, const QString& reason);
/// The same with the reason that the engine wrote into the order it planned.
void TellNotPlanned(Transaction* change, const KorvaneOrders& plannedOrder);

} // namespace korvane::planning
