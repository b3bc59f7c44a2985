/*
 * Measures the record list with generated orders: a search whose result is shown, and scrolling
 * through a short and a long list. MakeOrders builds the records in memory, so no server is
 * involved. ShowOrderRows sets the look and size of a list, which then gets its records from the
 * benchmark. Each iteration ends with grab, which forces the painting that would otherwise wait
 * for the event loop.
 */
#include "controls/list/RecordListView.h"
#include "controls/list/RecordSearch.h"
#include "store/tables/orders/KorvaneOrders.h"
#include "ui/Theme.h"

#include <QScrollBar>
#include <benchmark/benchmark.h>

namespace korvane {
namespace {

Records<Table> MakeOrders(int count)
{
    Records<Table> orders;
    for (int id = 1; id <= count; ++id) {
        const auto order = std::make_shared<KorvaneOrders>();
        order->Id = order->CustomerId = id;
        // Seven minutes apart, so the dates differ from order to order; the 50,000th falls on 1
        // September 2025 at 01:20. The two dates below build on Created.
        order->Created = order->Modified = LocalTime(2025, 1, 1).AddMinutes(id * 7);
        order->EarliestDate = order->Created.AddDays(1);
        order->LatestDate = order->Created.AddDays(14);
        order->OrderNumber = QString("A-%1").arg(id);
        order->CustomerName = QString("Hausverwaltung Müller %1").arg(id);
        order->CustomerAddress1 = QString("Lange Straße %1").arg(id % 200);
        order->CustomerZip = QString::number(20000 + id % 9000);
        order->CustomerCity = "Hamburg";
        order->CustomerLat = 53 + id / 99991.0;
        order->CustomerLng = 10 + id / 99989.0;
        order->ShortDescription = "Jährliche Wartung der Heizungsanlage";
        order->Description = order->ShortDescription + ", Schlüssel beim Hausmeister abholen";
        order->TimeNeeded = 90;
        order->OrderState = 1;
        orders.push_back(order);
    }
    return orders;
}

void ShowOrderRows(RecordListView& list)
{
    theme::Apply();
    list.SetTemplates(DefaultTemplates::ForList(KorvaneOrders::StaticInfo()));
    list.resize(340, 900);
}

/// The worst case: digits can occur in every type of column, and nearly no order matches.
void ListSearch50k(benchmark::State& state)
{
    const Records<Table> orders = MakeOrders(50'000);
    RecordListView list("list");
    ShowOrderRows(list);
    for (auto _ : state) {
        // Filtering, filling the list and painting it are timed together; the orders themselves
        // are made once.
        list.SetRecords(SearchRecords(orders, "47110"));
        benchmark::DoNotOptimize(list.grab());
    }
}
BENCHMARK(ListSearch50k)->Unit(benchmark::kMillisecond);

void ScrollAndPaint(benchmark::State& state, int count)
{
    RecordListView list("list");
    ShowOrderRows(list);
    list.SetRecords(MakeOrders(count));
    QScrollBar* bar = list.verticalScrollBar();
    for (auto _ : state) {
        // Moves on by a 37th of the range and wraps round: with a maximum of 3700 the bar goes
        // 100, 200 up to 3600 and then to 0. The list must be long enough to scroll, since a
        // maximum of 0 would divide by zero.
        bar->setValue((bar->value() + bar->maximum() / 37) % bar->maximum());
        benchmark::DoNotOptimize(list.grab());
    }
}

void ListFrame500(benchmark::State& state)
{
    ScrollAndPaint(state, 500);
}
BENCHMARK(ListFrame500)->Unit(benchmark::kMillisecond);

// A hundred times the rows of ListFrame500 in the same window, so comparing the two shows how far
// a frame's cost depends on the length of the list.
void ListFrame50k(benchmark::State& state)
{
    ScrollAndPaint(state, 50'000);
}
BENCHMARK(ListFrame50k)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace korvane
