#include "LargeDemoServer.h"
#include "controls/list/ListOperations.h"
#include "planning/operations/DayDistribution.h"
#include "store/Generell.h"
#include "store/tables/orders/KorvaneOrders.h"
#include "store/tables/staff/KorvaneCompany.h"
#include "store/tables/staff/KorvaneEmployee.h"

#include <QElapsedTimer>
#include <benchmark/benchmark.h>

namespace korvane {
namespace {

/// "Einplanen" of the day distribution over the large demo company's unfiltered order pool, as the planning page
/// lists it (up to its row limit), to every active employee. With the argument 0 every listed order is distributed and
/// offered for writing, as long as the dialog did so; with 1 the orders that can no longer be planned are left out
/// first, as the dialog does now. One iteration each on data of its own, since storing changes the data.
void DayDistributionOverTheLargePool(benchmark::State& state)
{
    const bool leaveOut = state.range(0) == 1;
    const LargeDemoServer large;
    const demo::DemoData& data = large.data;
    const int limit = Await(lists::ReadMaxRecords());
    std::vector<KorvaneOrdersPtr> pool;
    for (const TablePtr& record : Await(Table::Select(KorvaneOrders::StaticInfo(), FilterDef{}, {}, limit)))
        pool.push_back(std::static_pointer_cast<KorvaneOrders>(record));
    const auto employees = Await(Table::Select<KorvaneEmployee>(
        Where(&KorvaneEmployee::CompanyId, data.company->Id).And(&KorvaneEmployee::StateName, "ACTIV")));
    const size_t listed = pool.size();
    if (leaveOut)
        std::erase_if(pool,
                      [](const KorvaneOrdersPtr& order) { return !planning::WhyNotDistributed(*order).isEmpty(); });

    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        Await(planning::GetCustomers4Orders(pool));
        Await(planning::CheckEmployeePositions({employees.begin(), employees.end()}));
        std::vector<planning::EmployeeOrder> entries =
            planning::AutoDistribute({employees.begin(), employees.end()}, pool);
        planning::SortOrders(entries);
        state.counters["distribute_s"] = double(clock.restart()) / 1000;
        const planning::DistributionWritten written = Await(planning::PutOrdersOnTimeline(entries, data.today));
        state.counters["einplanen_s"] = double(clock.restart()) / 1000;
        state.counters["listed"] = double(listed);
        state.counters["distributed"] = double(pool.size());
        state.counters["written"] = written.written;
        state.counters["refused"] = double(written.notWritten.size());
    }
}
BENCHMARK(DayDistributionOverTheLargePool)->Arg(0)->Arg(1)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

} // namespace
} // namespace korvane
