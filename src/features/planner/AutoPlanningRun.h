#pragma once

#include "core/LocalTime.h"
#include "core/Task.h"
#include "planning/engine/TimeLine.h"
#include "store/RecordPtrs.h"

#include <functional>

namespace korvane {

/// What one run of the automatic planner is given besides its orders and employees.
struct AutoPlanningSettings
{
    LocalTime start;
    LocalTime end;
    bool useZipArea = false;
    bool useServiceRegionWithNoEmployeeAssignment = false;
    /// The five weights of the rating, in the order of AutoPlannerFilter::Factors.
    std::array<double, 5> factors{};
};

struct AutoPlanningResult
{
    /// In placing order.
    std::vector<KorvaneOrdersPtr> resultOrders;
    /// The candidates that found no place.
    std::vector<KorvaneOrdersPtr> unplaced;
    std::vector<TimeLinePtr> timeLines;
};

/// Told what the run is doing, how far it is and how far it goes.
using RunProgress = std::function<void(const QString& step, int done, int total)>;

/// Runs the engine over the candidates, leaving out those taken out of the planning. Writes nothing but the positions
/// that it finds for orders without one.
Task<AutoPlanningResult> RunAutoPlanning(std::vector<KorvaneOrdersPtr> candidates,
                                         std::vector<KorvaneEmployeePtr> employees, AutoPlanningSettings settings,
                                         RunProgress progress);

} // namespace korvane
