#include "geo/Geocoder.h"
#include "geo/Postcodes.h"
#include "geo/TourSolver.h"
#include "support/Await.h"
#include "ui/Theme.h"
#include "ui/map/MapView.h"

#include <benchmark/benchmark.h>

#include <random>

namespace korvane {
namespace {

/// Stops scattered over 100 km, with roads up to a third longer than the straight line and different each way.
CostMatrix RoadDistances(int stops, unsigned seed)
{
    std::mt19937 random(seed);
    std::vector<QPointF> points(stops);
    for (QPointF& point : points)
        point = {random() % 1000 / 10.0, random() % 1000 / 10.0};

    CostMatrix costs(stops);
    for (int from = 0; from < stops; ++from) {
        for (const QPointF to : points)
            costs[from].push_back(QLineF(points[from], to).length() * (1 + random() % 100 / 300.0));
    }
    return costs;
}

void Tour24(benchmark::State& state)
{
    const CostMatrix costs = RoadDistances(25, 1);
    for (auto _ : state)
        benchmark::DoNotOptimize(SolveTour(costs, TourShape::Closed));

    // Finding the true optimum takes half a minute and 3 GB, so it is done on request.
    if (qEnvironmentVariableIsSet("KORVANE_BENCH_OPTIMUM")) {
        static const double optimum = TourCost(costs, ShortestClosedTour(costs), TourShape::Closed);
        const double found = TourCost(costs, SolveTour(costs, TourShape::Closed), TourShape::Closed);
        state.counters["PercentOverOptimum"] = (found / optimum - 1) * 100;
    }
}
BENCHMARK(Tour24)->Unit(benchmark::kMillisecond);

/// Every frame is panned, so nothing of the one before can be used again.
void MapFrame2000Pins(benchmark::State& state)
{
    theme::Apply();
    MapView map;
    map.resize(1600, 900);
    std::mt19937 random;
    for (int i = 0; i < 2000; ++i) {
        const auto pin = std::make_shared<MapPin>();
        pin->Location = {51.4 + random() % 1600 / 1000.0, 5 + random() % 5000 / 1000.0};
        pin->fill = QColor::fromHsv(i % 12 * 30, 200, 200);
        map.AddPin(pin);
    }
    map.SetZoomLevel(8);

    QPixmap frame(map.size());
    map.render(&frame);
    int step = 0;
    for (auto _ : state) {
        map.SetCenter({52.2, 7.5 + ++step % 20 * 0.01});
        map.render(&frame);
    }
}
BENCHMARK(MapFrame2000Pins)->Unit(benchmark::kMillisecond);

/// What the first address placed without a geocoding service waits for: unpacking, reading and indexing the table.
void PostcodeTableRead(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(Postcodes::Read(Postcodes::InstalledPath()));
}
BENCHMARK(PostcodeTableRead)->Unit(benchmark::kMillisecond);

/// 10,000 addresses of the table, spread over it, each with its postcode and one of its places, one after the other
/// as the coordinate check asks for them.
void GeocodeOffline10k(benchmark::State& state)
{
    const std::vector<PostcodePlace>& places = Postcodes::Installed()->All();
    std::vector<const PostcodePlace*> addresses;
    for (size_t index = 0; index < 10'000; ++index)
        addresses.push_back(&places[index * places.size() / 10'000]);
    for (auto _ : state) {
        for (const PostcodePlace* place : addresses)
            benchmark::DoNotOptimize(
                Await(Geocoder::GetPosition("Hauptstraße 1", place->zip, place->name, "Deutschland")));
    }
}
BENCHMARK(GeocodeOffline10k)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace korvane
