#include "geo/GeoCoordinate.h"
#include "support/GeneratedPlan.h"

#include <benchmark/benchmark.h>

namespace korvane {
namespace {

/// Timelines and the whole run, without the server. The argument is the number of threads; 0 for all.
void Plan(benchmark::State& state, GeneratedPlan input)
{
    input.rules.Threads = static_cast<int>(state.range());
    for (auto _ : state) {
        AssignmentRun run(input.jobs, input.listedCount, input.TimeLines(), input.rules);
        run.AssignAllOrders();
        state.counters["planned"] = static_cast<double>(run.Placed().size());
        state.counters["ratings"] = static_cast<double>(run.RatingCount());
    }
}

void Plan1000x20x20(benchmark::State& state)
{
    Plan(state, {1000, 20, 20});
}

void Plan4000x50x14(benchmark::State& state)
{
    Plan(state, {4000, 50, 14});
}

/// The yardstick: one distance on one thread for every rating, were every open order rated in every pass.
void Plan4000x50x14Floor(benchmark::State& state)
{
    const GeneratedPlan input(4000, 50, 14);
    AssignmentRun run(input.jobs, input.listedCount, input.TimeLines(), input.rules);
    run.AssignAllOrders();
    for (auto _ : state) {
        for (long long left = run.RatingCount(); left > 0;) {
            const Job& from = input.jobs[left % input.listedCount];
            for (auto to = input.jobs.begin(); to != input.jobs.end() && left > 0; ++to, --left)
                benchmark::DoNotOptimize(GeoCoordinate::DistanceKM(from.lat, from.lng, to->lat, to->lng));
        }
    }
}

BENCHMARK(Plan1000x20x20)->ArgName("threads")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(Plan4000x50x14)->ArgName("threads")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(Plan4000x50x14Floor)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace korvane
