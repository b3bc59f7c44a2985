#pragma once

#include "store/Record.h"

namespace korvane {

/// An order within a tour of a planning run.
class KorvaneSimulationTourItem final : public Table
{
    RECORD(KorvaneSimulationTourItem);

    COMMON_COLUMNS(NoCaptions);
    COLUMN(int, SimulationTourId);
    COLUMN(int, OrderId);
    COLUMN(int, Sequence);
    COLUMN(double, DistanceTo);
    COLUMN(double, TimeTo);
};

} // namespace korvane
