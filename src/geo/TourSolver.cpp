/*
 * Finds the order in which to visit stops, given the cost between each pair. SolveTour reduces an
 * open tour to a closed one, then solves small inputs exactly and larger ones by repeated local
 * improvement. The local moves change the tour in place, leave stop 0 at its front and treat the
 * position after the last as the way back to stop 0. The costs must be a square matrix.
 */
#include "geo/TourSolver.h"

#include <algorithm>
#include <limits>
#include <numeric>
#include <random>

namespace korvane {
namespace {

constexpr size_t ExactUpTo = 12;
constexpr int Shakes = 400;
// A move must gain more than this. Otherwise rounding errors could make two equal tours each look
// shorter than the other, and Improve would never end.
constexpr double Noise = 1e-7;

/// Swaps two neighbouring stretches wherever that is shorter. Neither changes its direction.
bool SwapStretches(const CostMatrix& costs, Tour& tour)
{
    const int count = static_cast<int>(tour.size());
    const auto cost = [&](int from, int to) { return costs[tour[from]][to == count ? 0 : tour[to]]; };

    bool improved = false;
    for (int a = 1; a < count; ++a) {
        for (int b = a + 1; b < count; ++b) {
            for (int c = b + 1; c <= count; ++c) {
                // Only the three joints change, so the costs inside the stretches need no look,
                // even where the way back differs. With a = 1, b = 2, c = 4 the tour 0 1 2 3
                // becomes 0 2 3 1.
                const double before = cost(a - 1, a) + cost(b - 1, b) + cost(c - 1, c);
                if (cost(a - 1, b) + cost(c - 1, a) + cost(b - 1, c) < before - Noise) {
                    std::rotate(tour.begin() + a, tour.begin() + b, tour.begin() + c);
                    improved = true;
                }
            }
        }
    }
    return improved;
}

/// Drives a stretch backwards wherever that is shorter.
bool ReverseStretches(const CostMatrix& costs, Tour& tour)
{
    const int count = static_cast<int>(tour.size());
    const auto cost = [&](int from, int to) { return costs[tour[from]][to == count ? 0 : tour[to]]; };

    bool improved = false;
    for (int first = 1; first < count; ++first) {
        double extraInside = 0;
        for (int last = first + 1; last < count; ++last) {
            // The running sum of what the inner legs cost more when driven backwards; it grows by
            // one leg as the stretch does, and is needed because costs may depend on direction.
            extraInside += cost(last, last - 1) - cost(last - 1, last);
            const double before = cost(first - 1, first) + cost(last, last + 1);
            if (cost(first - 1, last) + cost(first, last + 1) + extraInside < before - Noise) {
                std::reverse(tour.begin() + first, tour.begin() + last + 1);
                improved = true;
                // The sum describes the old order of the stretch, so it is void after the
                // reversal; the search goes on from the next start.
                break;
            }
        }
    }
    return improved;
}

void Improve(const CostMatrix& costs, Tour& tour)
{
    // Swaps are tried only once no reversal helps, and after a successful one the reversals get
    // their turn again. It ends when neither finds a gain.
    while (ReverseStretches(costs, tour) || SwapStretches(costs, tour)) {
    }
}

/// Iterated local search: shake the best tour out of its local optimum, improve it again, keep it if it is shorter.
Tour SearchClosedTour(const CostMatrix& costs)
{
    Tour best(costs.size());
    std::iota(best.begin(), best.end(), 0);
    Improve(costs, best);

    // The generator keeps its default seed, which is what makes equal costs give equal tours.
    std::mt19937 random;
    const auto anyStop = [&] { return 1 + random() % (best.size() - 1); };
    for (int shake = 0; shake < Shakes; ++shake) {
        Tour tour = best;
        // Two to five random swaps, by turns. Stop 0 is never drawn, so it keeps its place.
        for (int swap = 0; swap < 2 + shake % 4; ++swap) {
            const size_t first = anyStop();
            std::swap(tour[first], tour[anyStop()]);
        }
        Improve(costs, tour);
        if (TourCost(costs, tour, TourShape::Closed) < TourCost(costs, best, TourShape::Closed) - Noise)
            best = tour;
    }
    return best;
}

} // namespace

Tour SolveTour(CostMatrix costs, TourShape shape)
{
    // An open tour is a closed one whose way home is free.
    if (shape == TourShape::Open) {
        // Works on the by-value copy, so the caller's matrix stays as it was.
        for (std::vector<double>& row : costs)
            row.front() = 0;
    }
    return costs.size() <= ExactUpTo ? ShortestClosedTour(costs) : SearchClosedTour(costs);
}

Tour ShortestClosedTour(const CostMatrix& costs)
{
    if (costs.empty())
        return {};

    // Held and Karp: for every set of stops still to visit, the cheapest way home from each stop. Bit i is stop i + 1.
    const size_t stops = costs.size();
    // One bit for each stop but stop 0: four stops give binary 111, which is 7.
    const size_t everyStop = (size_t(1) << (stops - 1)) - 1;
    std::vector<double> rest((everyStop + 1) * stops);
    const auto bestStep = [&](size_t open, size_t from) {
        std::pair<double, size_t> best(open ? std::numeric_limits<double>::infinity() : costs[from][0], 0);
        for (size_t bits = open; bits; bits &= bits - 1) {
            const size_t bit = std::countr_zero(bits);
            const double cost = costs[from][bit + 1] + rest[(open ^ (size_t(1) << bit)) * stops + bit + 1];
            // Stop 0 is never a candidate, so 0 marks that nothing is chosen yet. The first
            // candidate is thus taken even at infinite cost, and the tour stays complete.
            if (best.second == 0 || cost < best.first)
                best = {cost, bit + 1};
        }
        return best;
    };
    // Counting upwards matters: a set with one stop removed is a smaller number, so its entry is
    // already filled when bestStep reads it.
    for (size_t open = 0; open <= everyStop; ++open) {
        for (size_t from = 0; from < stops; ++from)
            rest[open * stops + from] = bestStep(open, from).first;
    }

    Tour tour{0};
    // The table holds only costs, so each step is worked out again on the way. Going to stop 2
    // from 111 leaves 101.
    for (size_t open = everyStop; open; open ^= size_t(1) << (tour.back() - 1))
        tour.push_back(static_cast<int>(bestStep(open, tour.back()).second));
    return tour;
}

double TourCost(const CostMatrix& costs, const Tour& tour, TourShape shape)
{
    double sum = 0;
    for (size_t i = 1; i < tour.size(); ++i)
        sum += costs[tour[i - 1]][tour[i]];
    return shape == TourShape::Closed && !tour.empty() ? sum + costs[tour.back()][tour.front()] : sum;
}

} // namespace korvane
