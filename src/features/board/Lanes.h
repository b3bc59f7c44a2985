#pragma once

#include <vector>

namespace korvane::board {

struct Bar;

/// Where bars lie on a row: at `BarTop`, `BarHeight` high; overlapping bars share that height in lanes.
struct Lanes
{
    static constexpr int RowHeight = 60;
    static constexpr int BarTop = 4;
    static constexpr int BarHeight = 44;

    /// Chains of bars that each begin before the one before them ends share the height, in the order of their left
    /// edges; a bar that begins where the previous one ends starts a new chain.
    static void Stack(std::vector<Bar>& bars);
};

} // namespace korvane::board
