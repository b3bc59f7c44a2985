#include "LargeDemoServer.h"
#include "features/planner/AutoPlanningRun.h"
#include "features/planner/PlannerFilter.h"
#include "planning/operations/SavePlan.h"
#include "planning/operations/SimulationLocks.h"
#include "store/Generell.h"
#include "store/tables/orders/KorvaneOrders.h"
#include "store/tables/staff/KorvaneCompany.h"
#include "store/tables/staff/KorvaneEmployee.h"

#include <QElapsedTimer>
#include <benchmark/benchmark.h>
#include <ctime>

namespace korvane {
namespace {

/// Processor time of the whole process, the server's threads included, which other work on the machine does not add to.
double ProcessSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

/// The automatic planner over the large demo company: lock and read the candidates, run the engine over the filter's
/// three months with every active employee, and save the result. One iteration, since saving changes the data.
void AutoPlannerOverLargeDemoData(benchmark::State& state)
{
    const LargeDemoServer large;
    const demo::DemoData& data = large.data;

    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        PlannerChoice choice;
        choice.companyId = data.company->Id;
        const auto candidates = Await(planning::LockCandidates(OrderFilterOf(choice)));
        const auto employees = Await(Table::Select<KorvaneEmployee>(
            Where(&KorvaneEmployee::CompanyId, data.company->Id).And(&KorvaneEmployee::StateName, "ACTIV")));
        state.counters["lock_s"] = double(clock.restart()) / 1000;
        const AutoPlanningSettings settings{data.today, data.today.AddMonths(3), false, false, {1, 1, 5, 5, 2}};
        const AutoPlanningResult result = Await(RunAutoPlanning({candidates.begin(), candidates.end()},
                                                                {employees.begin(), employees.end()}, settings, {}));
        state.counters["run_s"] = double(clock.restart()) / 1000;
        const double processorBefore = ProcessSeconds();
        const planning::PlanSaved saved = Await(planning::SavePlan(result.resultOrders, settings.end, true));
        state.counters["save_s"] = double(clock.restart()) / 1000;
        state.counters["save_cpu_s"] = ProcessSeconds() - processorBefore;
        state.counters["candidates"] = double(candidates.size());
        state.counters["employees"] = double(employees.size());
        state.counters["saved"] = double(saved.saved.size());
    }
}
BENCHMARK(AutoPlannerOverLargeDemoData)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

} // namespace
} // namespace korvane
