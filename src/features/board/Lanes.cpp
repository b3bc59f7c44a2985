/*
 * Sorts bars by left edge through an index list, so the caller's vector keeps its order, and gives
 * the bars of each chain equal lanes.
 */
#include "features/board/Lanes.h"

#include "core/Rounding.h"
#include "features/board/Bar.h"

#include <algorithm>
#include <numeric>

namespace korvane::board {

void Lanes::Stack(std::vector<Bar>& bars)
{
    std::vector<size_t> order(bars.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, {}, [&](size_t index) { return bars[index].left; });

    for (size_t first = 0; first < order.size();) {
        size_t end = first + 1;
        // Rounding to four places keeps tiny differences between touching edges from joining two
        // chains.
        while (end < order.size() && RoundToEven(bars[order[end - 1]].right, 4) > RoundToEven(bars[order[end]].left, 4))
            ++end;
        // Three bars get 44 / 3 = 14 each, at tops 4, 18 and 32.
        const int height = BarHeight / static_cast<int>(end - first);
        for (size_t lane = first; lane < end; ++lane) {
            Bar& bar = bars[order[lane]];
            bar.top = BarTop + static_cast<int>(lane - first) * height;
            bar.height = end - first == 1 ? BarHeight : height;
        }
        first = end;
    }
}

} // namespace korvane::board
