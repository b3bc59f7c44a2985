#include "geo/GeoCoordinate.h"
#include "planning/engine/Planning.h"
#include "server/ApplicationServer.h"
#include "store/ServerAccess.h"
#include "store/tables/orders/KorvaneOrders.h"
#include "store/tables/staff/KorvaneCompany.h"
#include "support/Await.h"
#include "support/GeneratedPlan.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

namespace korvane {
namespace {

/// Timelines and the whole run, without the server. The arguments are the near distance, without which every pass
/// rates every open order, and the number of threads, 0 for all.
void Plan(benchmark::State& state, GeneratedPlan input)
{
    input.rules.DistanceNear = static_cast<int>(state.range(0));
    input.rules.Threads = static_cast<int>(state.range(1));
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
    GeneratedPlan input(4000, 50, 14);
    input.rules.DistanceNear = static_cast<int>(state.range());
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

/// Keeps the longest time for which the event loop did not turn.
class StallMeter
{
public:
    StallMeter()
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] { longestMs = std::max(longestMs, m_clock.restart()); });
        m_timer.start(1);
        m_clock.start();
    }

    qint64 longestMs = 0;

private:
    QTimer m_timer;
    QElapsedTimer m_clock;
};

KorvaneOrdersPtr ToOrder(const Job& job)
{
    const auto order = std::make_shared<KorvaneOrders>();
    order->Id = job.id;
    order->CustomerLat = job.lat;
    order->CustomerLng = job.lng;
    order->TimeNeeded = static_cast<int>(job.workMinutes);
    order->QualificationId = job.qualificationId;
    order->PreferredEmployeeId = job.preferredEmployeeId;
    order->NecessaryEmployeeCount = job.necessaryEmployeeCount;
    order->EarliestDate = job.earliestDate;
    order->LatestDate = job.latestDate;
    order->DueDate = job.dueDate.value_or(LocalTime());
    order->RatingFaktorDriveTimeToHome = job.weights.driveTimeToHome;
    order->RatingFaktorMinutesToFinishOfDay = job.weights.minutesToFinishOfDay;
    order->RatingFaktorOrderEndsInSameWeek = job.weights.orderEndsInSameWeek;
    order->RatingFaktorDrivingTime2TotalTime = job.weights.drivingTime2TotalTime;
    order->RatingFaktorLatestDate = job.weights.latestDate;
    return order;
}

/// The same size on records, as a page runs it: what it costs the window, and the process's peak memory.
void Plan4000x50x14Records(benchmark::State& state)
{
    const QTemporaryDir data;
    const server::ApplicationServer server({.dataDirectory = data.path().toStdString(), .port = 0, .sendsMail = false});
    ServerAccess::RemoteServerUri = QString("http://127.0.0.1:%1/").arg(server.Port());
    Await(Table::CheckTable(KorvaneCompany::StaticInfo()));

    const GeneratedPlan input(4000, 50, 14);
    for (auto _ : state) {
        Planning planning;
        for (const Job& job : std::span(input.jobs).first(input.listedCount))
            planning.orders.push_back(ToOrder(job));

        // Timelines are laid out on the window's thread, once their rows have been read.
        StallMeter stalls;
        Await(Delay(std::chrono::milliseconds(2)));
        planning.timeLines = input.TimeLines();
        Await(planning.AssignAllOrders());
        Await(Delay(std::chrono::milliseconds(2)));
        state.counters["planned"] = static_cast<double>(planning.resultOrders.size());
        state.counters["stall_ms"] =
            std::max<double>(state.counters["stall_ms"], static_cast<double>(stalls.longestMs));
    }

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_MB"] = static_cast<double>(usage.ru_maxrss) / 1024;
}

void Variants(benchmark::internal::Benchmark* benchmark)
{
    benchmark->ArgNames({"near", "threads"})
        ->ArgsProduct({{3000, 0}, {0, 1}})
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
}

BENCHMARK(Plan1000x20x20)->Apply(Variants);
BENCHMARK(Plan4000x50x14)->Apply(Variants);
BENCHMARK(Plan4000x50x14Records)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(Plan4000x50x14Floor)->ArgName("near")->Arg(3000)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace korvane
