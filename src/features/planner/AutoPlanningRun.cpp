/*
 * Writes the rating weights into the orders, then takes the planning engine through time lines,
 * missing positions and the assignment of orders. `step` and `total` are shared with the engine's
 * progress callback, so they are updated before each stage begins.
 */
#include "features/planner/AutoPlanningRun.h"

#include "planning/engine/Planning.h"
#include "store/tables/orders/KorvaneOrders.h"

namespace korvane {

Task<AutoPlanningResult> RunAutoPlanning(std::vector<KorvaneOrdersPtr> candidates,
                                         std::vector<KorvaneEmployeePtr> employees, AutoPlanningSettings settings,
                                         RunProgress progress)
{
    // Shortens only this function's own list. The records are shared with the caller, who will see
    // the weights and the `IsHandled` reset below.
    std::erase_if(candidates, [](const KorvaneOrdersPtr& order) { return order->InvalidOrder; });
    for (const KorvaneOrdersPtr& order : candidates) {
        order->RatingFaktorDriveTimeToHome = settings.factors[0];
        order->RatingFaktorMinutesToFinishOfDay = settings.factors[1];
        order->RatingFaktorOrderEndsInSameWeek = settings.factors[2];
        order->RatingFaktorDrivingTime2TotalTime = settings.factors[3];
        order->RatingFaktorLatestDate = settings.factors[4];
        order->IsHandled = false;
    }

    Planning planning({.UseZipArea = settings.useZipArea});
    planning.employees = employees;
    planning.orders = candidates;
    planning.UseServiceRegionWithNoEmployeeAssignment = settings.useServiceRegionWithNoEmployeeAssignment;
    const int orderCount = int(candidates.size());
    QString step = "Mitarbeiterzeiten werden ermittelt...";
    int total = int(employees.size());
    // The engine counts the employees done, and later the orders still open.
    planning.SetProgressValue = [&step, &total, progress](int value) {
        // The engine counts down: with 8 employees in total, a value of 3 is reported as 5 of 8
        // done.
        if (progress)
            progress(step, total - value, total);
    };
    const auto tell = [&](const QString& text, int newTotal) {
        // Text and total change together; otherwise the countdown of the next stage would be
        // measured against the total of the last.
        step = text;
        total = newTotal;
        if (progress)
            progress(step, 0, total);
    };
    tell(step, total);
    co_await planning.CreateTimeLines(settings.start.Date(), settings.end.Date());
    tell("fehlende Geo-Daten werden ermittelt...", orderCount);
    co_await planning.CkeckGeoPositions();
    tell("Auftragszuordnungen werden optimiert...", orderCount);
    co_await planning.AssignAllOrders();
    // `planning.orders` is read only after the assignment, when it holds the orders left over.
    co_return AutoPlanningResult{planning.resultOrders, planning.orders, planning.timeLines};
}

} // namespace korvane
