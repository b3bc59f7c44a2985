#pragma once

#include "core/Task.h"
#include "planning/engine/PlanningOptions.h"
#include "planning/engine/TimeLine.h"

#include <functional>

namespace korvane {

/// One planning run on records. Set `employees` and `orders`, await `CreateTimeLines`, `CkeckGeoPositions` and
/// `AssignAllOrders`, and read the result. Only found coordinates are stored; saving the plan is up to the caller, who
/// keeps the object alive and leaves it alone while it works.
class Planning
{
public:
    explicit Planning(PlanningOptions options = {});

    /// `start` is a midnight, `end` is included. The disregarded item blocks nothing; with `supressHomeRide` stored
    /// items leave the quarters of their ride home free.
    Task<> CreateTimeLines(LocalTime start, LocalTime end, int disregardedOrderItemId = 0,
                           bool supressHomeRide = false);

    /// Geocodes the orders without coordinates and stores the coordinates found, and nothing else of the order.
    Task<> CkeckGeoPositions();

    /// Moves the orders that find a place from `orders` to `resultOrders`, with `PlanningStart`, `PlanningEnd`,
    /// `Employee` and `timeParts` set; the rest carry their `RatingLastExcludeReason`. With `suggestionsOnly` nothing
    /// is placed, and `SuggestionList` gets every order that fits the first free timeline.
    Task<> AssignAllOrders(bool suggestionsOnly = false);

    /// Finds the place of one order, whatever its due date, in the first gap from `start` on. With `snap` the gap may
    /// begin earlier, right behind what precedes `start`. Answers the order, or nothing when it does not fit that gap.
    Task<std::vector<KorvaneOrdersPtr>> CalculateSingleOrder(KorvaneOrdersPtr order, KorvaneEmployeePtr employee,
                                                             LocalTime start, bool snap,
                                                             int disregardedOrderItemId = 0);

    std::vector<KorvaneEmployeePtr> employees;
    std::vector<KorvaneOrdersPtr> orders;
    std::vector<KorvaneOrdersPtr> resultOrders;
    std::vector<KorvaneOrdersPtr> SuggestionList;
    std::vector<TimeLinePtr> timeLines;
    /// Timelines count what starts before this as past.
    LocalTime now = LocalTime::Now();
    /// After a single calculation: the stored item that the order follows, or 0.
    int PreviousOrderItemId = 0;
    /// The automatic planner's choice of also taking service regions to which no employee is assigned. The run carries
    /// it for the page and does not read it.
    bool UseServiceRegionWithNoEmployeeAssignment = false;

    /// Told the number of employees done while timelines are built, and later the number of orders still open. It is
    /// also called after the widget that started the run has gone.
    std::function<void(int)> SetProgressValue;

private:
    void ReportProgress(int value) const;

    RunRules m_rules;
};

} // namespace korvane
