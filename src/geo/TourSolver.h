#pragma once

#include <vector>

namespace korvane {

/// `costs[from][to]`; the way back may differ.
using CostMatrix = std::vector<std::vector<double>>;
/// Every stop once, beginning with stop 0.
using Tour = std::vector<int>;

enum class TourShape { Closed, Open };

/// A short tour from stop 0, always the same for the same costs. Up to twelve stops it is the shortest.
Tour SolveTour(CostMatrix costs, TourShape shape);

/// The shortest closed tour. Time and memory double with every stop.
Tour ShortestClosedTour(const CostMatrix& costs);

double TourCost(const CostMatrix& costs, const Tour& tour, TourShape shape);

} // namespace korvane
