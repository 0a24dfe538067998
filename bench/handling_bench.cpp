// How each truck drives on a flat road, as a player feels it: the slowing when the gas is let go, the
// brake, 0 to 50 km/h and the top speed. One run per truck; the figures are counters (m/s2, s, m/s)
// with the ranges the trucks are tuned to beside them in the names.

#include <benchmark/benchmark.h>

#include "FlatRoad.h"
#include "trucks/TruckCatalog.h"

namespace {

using Road = bench_support::FlatRoad;

// The mean deceleration from `from` down to `to` m/s with the given input.
double deceleration(Road& road, float brake, float from, float to) {
    road.drive(1.0f, 0.0f);
    road.runUntil([&] { return road.speed() >= from; }, 30.0);
    road.drive(0.0f, brake);
    const float start = road.speed();
    const double taken = road.runUntil([&] { return road.speed() <= to; }, 60.0);
    return (start - road.speed()) / taken;
}

void BM_Handling(benchmark::State& state) {
    const int index = static_cast<int>(state.range(0));
    for (auto _ : state) {
        Road flatOut(index);
        flatOut.drive(1.0f, 0.0f);
        const double toFifty = flatOut.runUntil([&] { return flatOut.speed() >= 50.0f / 3.6f; }, 30.0);
        flatOut.runUntil([] { return false; }, 20.0);
        const double top = flatOut.speed();
        Road coasting(index);
        const double coast = deceleration(coasting, 0.0f, 14.0f, 10.0f);
        Road braking(index);
        const double brake = deceleration(braking, 1.0f, 14.0f, 2.0f);
        state.counters["0-50kmh_s(2.5-5_truck0)"] = toFifty;
        state.counters["top_mps"] = top;
        state.counters["coast_mps2(0.5-1.5)"] = coast;
        state.counters["brake_mps2(7-12)"] = brake;
        state.counters["mass_kg"] = content::truckCatalog()[static_cast<size_t>(index)].handling.mass;
    }
    state.SetLabel(std::string(content::truckCatalog()[static_cast<size_t>(index)].name));
}
BENCHMARK(BM_Handling)->DenseRange(0, content::kTruckCount - 1)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
