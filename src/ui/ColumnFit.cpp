#include "ui/ColumnFit.h"

#include <algorithm>
#include <numeric>

namespace korvane {

namespace {

/// Keeps the narrowest columns whole, one after the other, as long as those left keep at least `least` each; those
/// then share what is left alike.
void Share(std::vector<int>& widths, int room, int least)
{
    std::vector<std::size_t> order(widths.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, {}, [&](std::size_t k) { return widths[k]; });
    int left = room;
    for (std::size_t n = 0; n < order.size(); ++n) {
        const int others = int(order.size() - n - 1);
        if (widths[order[n]] > left - others * least) {
            const int share = std::max(left / int(order.size() - n), least);
            for (std::size_t m = n; m < order.size(); ++m)
                widths[order[m]] = std::min(widths[order[m]], share);
            return;
        }
        left -= widths[order[n]];
    }
}

/// Gives each column as much of the extra as it lacks, or each the same part of what it lacks where the extra does not
/// suffice. Returns what is left of it.
int Spread(std::vector<int>& widths, const std::vector<int>& lacking, int extra)
{
    const long total = std::accumulate(lacking.begin(), lacking.end(), 0L);
    if (total == 0)
        return extra;
    for (std::size_t k = 0; k < widths.size(); ++k)
        widths[k] += total <= extra ? lacking[k] : int(long(lacking[k]) * extra / total);
    return total <= extra ? extra - int(total) : 0;
}

} // namespace

std::vector<int> FitColumns(const std::vector<ColumnNeed>& needs, int room, int least)
{
    std::vector<int> widths;
    for (const ColumnNeed& need : needs)
        widths.push_back(need.content);
    if (needs.empty())
        return widths;
    int extra = room - std::accumulate(widths.begin(), widths.end(), 0);
    // Where not even the least width of each fits, the table scrolls sideways anyway, and nothing need be cut.
    if (extra < 0 && std::ssize(widths) * least <= room)
        Share(widths, room, least);
    if (extra < 0)
        return widths;
    std::vector<int> toPreferred;
    std::vector<int> sharing;
    for (const ColumnNeed& need : needs) {
        toPreferred.push_back(need.empty ? 0 : std::max(0, need.preferred - need.content));
        sharing.push_back(need.preferred == 0 && !need.empty ? 1 : 0);
    }
    extra = Spread(widths, toPreferred, extra);
    if (std::ranges::count(sharing, 1) == 0) {
        const auto last =
            std::find_if(needs.rbegin(), needs.rend(), [](const ColumnNeed& need) { return !need.empty; });
        sharing[last == needs.rend() ? needs.size() - 1 : std::size_t(needs.rend() - last - 1)] = 1;
    }
    const int each = extra / int(std::ranges::count(sharing, 1));
    for (std::size_t k = 0; k < widths.size(); ++k)
        widths[k] += sharing[k] * each;
    return widths;
}

} // namespace korvane
