#include "LargeDemoProcess.h"
#include "LargeDemoServer.h"
#include "PlannerPageInWindow.h"
#include "app/AppShell.h"
#include "features/planner/AutoPlanningRun.h"
#include "features/planner/PlannerFilter.h"
#include "planning/operations/SavePlan.h"
#include "planning/operations/SimulationLocks.h"
#include "store/Generell.h"
#include "store/tables/orders/KorvaneOrders.h"
#include "store/tables/staff/KorvaneCompany.h"
#include "store/tables/staff/KorvaneEmployee.h"
#include "store/tables/staff/KorvaneServiceRegion.h"

#include <QElapsedTimer>
#include <algorithm>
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

/// Lock and read the candidates, run the engine over the period with the employees, and save the result, as the
/// automatic planner's page does. One iteration, since saving changes the data.
void PlanAndSave(benchmark::State& state, const LargeDemoServer& large, std::vector<int> regionIds, int months)
{
    const demo::DemoData& data = large.data;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        PlannerChoice choice;
        choice.companyId = data.company->Id;
        choice.regionIds = regionIds;
        const auto candidates = Await(planning::LockCandidates(OrderFilterOf(choice)));
        auto employees = Await(Table::Select<KorvaneEmployee>(
            Where(&KorvaneEmployee::CompanyId, data.company->Id).And(&KorvaneEmployee::StateName, "ACTIV")));
        // A region ticked in the filter picks its employees.
        if (!regionIds.empty()) {
            std::erase_if(employees, [&](const KorvaneEmployeePtr& employee) {
                return std::ranges::find(regionIds, employee->ServiceRegionId) == regionIds.end();
            });
        }
        state.counters["lock_s"] = double(clock.restart()) / 1000;
        const AutoPlanningSettings settings{data.today, data.today.AddMonths(months), false, false, {1, 1, 5, 5, 2}};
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

/// The automatic planner over the large demo company: the filter's three months with every active employee.
void AutoPlannerOverLargeDemoData(benchmark::State& state)
{
    const LargeDemoServer large;
    PlanAndSave(state, large, {}, 3);
}
BENCHMARK(AutoPlannerOverLargeDemoData)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

/// What a dispatcher of one region plans at a time: the first region of the large demo over a month, with its
/// employees.
void AutoPlannerOverOneRegionForAMonth(benchmark::State& state)
{
    const LargeDemoServer large;
    PlanAndSave(state, large, {large.data.regions.front()->Id}, 1);
}
BENCHMARK(AutoPlannerOverOneRegionForAMonth)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

/// The same as a dispatcher does it in the window at 1366 × 768, with the server in a process of its own: the page
/// "Autoplanung", its filter with the first region over a month from today, "Planung starten" until the result shows,
/// and "Speichern", answered as the dialog offers it, until the page says what it saved. Besides the seconds, the
/// processor time of the client and of the server.
void AutoPlannerPageOverOneRegionForAMonth(benchmark::State& state)
{
    const LargeDemoProcess server;
    for (auto _ : state) {
        try {
            const auto shell = SignedInShell(server.Url());
            PlannerPageInWindow page(*shell);
            state.counters["candidates"] = page.ShownCount();
            Settle();

            QElapsedTimer clock;
            clock.start();
            double client = ProcessSeconds();
            double onServer = server.ProcessorSeconds();
            page.Start();
            state.counters["run_s"] = double(clock.restart()) / 1000;
            state.counters["run_cpu_s"] = ProcessSeconds() - client;
            state.counters["run_server_cpu_s"] = server.ProcessorSeconds() - onServer;
            const int placed = page.ResultCount();
            state.counters["placed"] = placed;
            Settle();

            page.OpenSave();
            clock.restart();
            client = ProcessSeconds();
            onServer = server.ProcessorSeconds();
            const QString said = page.ConfirmSave();
            state.counters["save_s"] = double(clock.restart()) / 1000;
            state.counters["save_cpu_s"] = ProcessSeconds() - client;
            state.counters["save_server_cpu_s"] = server.ProcessorSeconds() - onServer;
            state.counters["saved"] = placed - page.ResultCount();
            state.SetLabel(said.toStdString());
        } catch (const std::exception& error) {
            state.SkipWithError(error.what());
        }
    }
}
BENCHMARK(AutoPlannerPageOverOneRegionForAMonth)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

} // namespace
} // namespace korvane
