#pragma once

#include "planning/engine/PlanningOptions.h"
#include "planning/operations/Transaction.h"

#include <functional>
#include <optional>
#include <vector>

// Filling an employee's free time with orders, one after the other.
namespace korvane::planning {

/// The persons an order needs when these employees join the row's one: one each, two for one with an attendant.
int PersonCount(const std::vector<KorvaneEmployeePtr>& additionalEmployees);

/// Places the order from `start` on, or failing that from `retry`: one retry. Null when it fits neither. With several
/// persons the engine plans one person's share of the minutes, and the stored order keeps its total.
Task<KorvaneOrderItemPtr> PlaceWithRetry(Transaction* change, KorvaneOrdersPtr order, KorvaneEmployeePtr employee,
                                         LocalTime start, LocalTime retry, bool snap, PlanningOptions options,
                                         int persons = 1);

/// The team's synchronous shares of a new main item, each a copy of it.
Task<> AddTeamShares(Transaction* change, KorvaneOrderItemPtr mainItem,
                     const std::vector<KorvaneEmployeePtr>& additionalEmployees);

/// Where an employee's free time at `from` begins and how long it lasts: from the end of whatever is taken last before
/// `from` (or the first free working quarter of that day), counting the free working quarters of that day and the next,
/// up to the first taken one and not beyond `periodEnd`. Looks 30 days ahead; none without any free quarter.
struct FreeRun
{
    LocalTime start;
    int minutes = 0;
};
Task<std::optional<FreeRun>> FirstFreeRun(KorvaneEmployeePtr employee, LocalTime from, LocalTime periodEnd);

struct RouteToPlan
{
    KorvaneEmployeePtr employee;
    /// In driving order.
    std::vector<KorvaneOrdersPtr> orders;
    LocalTime start;
    double fromLat = 0;
    double fromLng = 0;
    bool overnightStay = false;
    /// The item before the gap, which loses its ride home once an order follows it.
    int previousItemId = 0;
    PlanningOptions options;
};

/// Plans the orders one behind the other, each from where and when the one before ended; an order that fits neither
/// on its day nor from 08:00 of the next is skipped, and one planned meanwhile or locked by an automatic run as well.
/// Once the route is planned, one message names the skipped orders and why. Each order is stored by itself, so a
/// refusal keeps those before it and stops the route: the message then also names the refused order and those after
/// it, and the refusal is thrown after it.
Task<PlanResult> PlanRoute(RouteToPlan route, PromptsPtr prompts);

struct NearestOrderChoice
{
    KorvaneEmployeePtr employee;
    int orderId = 0;
    LocalTime start;
    /// Where the ride begins; 0/0 for home.
    double fromLat = 0;
    double fromLng = 0;
    bool supressHomeRide = true;
    std::vector<KorvaneEmployeePtr> team;
    /// The item before the gap, which loses its ride home once an order follows it.
    int previousItemId = 0;
    PlanningOptions options;
};

/// Plans one chosen order from the start, or failing that a day later at the same time, with the team's shares, its
/// child order and a history row. The team shares the minutes; the order keeps its total. Null when it does not fit
/// or is no longer open; then nothing is written.
Task<KorvaneOrderItemPtr> PlaceNearestOrder(NearestOrderChoice choice, PromptsPtr prompts, EmployeeIds* rows);

struct BestOrderFill
{
    KorvaneEmployeePtr employee;
    LocalTime start;
    /// Nothing is placed whose last quarter is not before this.
    LocalTime stop;
    std::vector<KorvaneEmployeePtr> team;
    /// Orders not to offer again on this row; those whose child orders do not fit are added.
    std::vector<int> excluded;
    bool snap = true;
    PlanningOptions options;
    /// Told the day of each search, for a progress display.
    std::function<void(LocalTime day)> searching;
};

/// Gives the candidates the rating weights of the employee's company and the persons who work on each of them.
Task<> PrepareOrders(std::vector<KorvaneOrdersPtr> orders, KorvaneEmployeePtr employee, int persons);

/// The open orders that the engine rates best for the first free time from `fill.start` on, best first, at most five.
/// `fill.excluded`, child orders, orders without a verified position and those locked by an automatic run are left
/// out. Empty when none is rated, or when the best no longer fits before `fill.stop`; `none` tells whether there were
/// no candidates at all.
Task<std::vector<KorvaneOrdersPtr>> BestOrdersFor(const BestOrderFill& fill, bool* none = nullptr);

/// What the engine fits into the fill's stretch, one order behind the other, for the dispatcher to review as a tour;
/// the candidates are those of `BestOrdersFor`. Used when the settings rate by distance only.
Task<std::vector<KorvaneOrdersPtr>> TourFor(const BestOrderFill& fill, bool* none = nullptr);

/// Stores an order of a reviewed tour where the engine put it, and releases it at once when `release`.
Task<KorvaneOrderItemPtr> InsertNewOrder(Transaction* change, KorvaneOrdersPtr order, int employeeId, bool release);

/// Plans the orders of a reviewed tour in its order, each by itself with the team's shares, so that a refusal keeps
/// those before it and stops the rest, which are named before the refusal is thrown. Orders that somebody has planned
/// or locked for an automatic run meanwhile are passed over and named.
Task<PlanResult> PlanTour(KorvaneEmployeePtr employee, std::vector<KorvaneOrdersPtr> orders,
                          std::vector<KorvaneEmployeePtr> team, bool release, PromptsPtr prompts);

/// Places one chosen order at the fill's start, with the team's shares and a history row. When its child orders do not
/// fit, everything is undone and the order goes into `fill->excluded`. Answers the new item or null.
Task<KorvaneOrderItemPtr> PlaceBestOrder(BestOrderFill* fill, KorvaneOrdersPtr order, PromptsPtr prompts,
                                         EmployeeIds* rows);

/// The automatic fill: places the best order again and again, each behind the last, until nothing fits before the
/// stop. A loop, not a recursion. Says "Keine passenden Aufträge vorhanden!" when it ends because no open order is
/// left.
Task<PlanResult> FillWithBestOrders(BestOrderFill fill, PromptsPtr prompts);

} // namespace korvane::planning
