#pragma once

#include "store/Record.h"

namespace korvane {

/// A tour of a planning run.
class KorvaneSimulationTour final : public Table
{
    RECORD(KorvaneSimulationTour);

    COMMON_COLUMNS(NoCaptions);
    COLUMN(int, SimulationId);
    COLUMN(int, Sequence);
    COLUMN(LocalTime, StartDate);
    COLUMN(int, TourNo);
    COLUMN(int, ServiceRegionId);
    COLUMN(int, EmployeeId);
    COLUMN(double, MaxCapacityMinutes);
    COLUMN(int, MaxCapacityDays);
};

} // namespace korvane
