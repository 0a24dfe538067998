// How far one press of a steering button turns a truck, as a player on the on-screen buttons feels it:
// a light and a heavy truck held at 10, 25, 40 and 70 km/h (or their top speed, if lower), a tap of Right
// of 0.1 to 0.5 s, then straight on. The counters are the heading change and the sideways shift one
// second after the button is let go, and, for a held button, the turn it settles to.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>

#include "FlatRoad.h"
#include "engine/core/MathTypes.h"
#include "trucks/TruckCatalog.h"

namespace {

using bench_support::FlatRoad;

// Throttle and brake that hold `speed` (m/s), as a player's foot on the gas would, with `steer` from a
// button.
void hold(FlatRoad& road, float speed, float steer) {
    vehicle::DriverInput input;
    const float gap = speed - road.speed();
    input.throttle = std::clamp(gap * 0.8f, 0.0f, 1.0f);
    input.brake = std::clamp(-gap * 0.5f, 0.0f, 1.0f);
    input.steer = steer;
    input.digitalSteer = true;
    road.truck->setScriptedInput(input);
}

void runHolding(FlatRoad& road, float speed, float steer, double seconds) {
    const double until = road.now() + seconds;
    while (road.now() < until) {
        hold(road, speed, steer);
        road.engine.runFrame();
    }
}

float heading(const FlatRoad& road) { return road.truck->transform().eulerAngles().y; }
float turned(float from, float to) { return engine::normalizeDegrees(to - from + 180.0f) - 180.0f; }

float targetSpeed(int truck, int kmh) {
    const float top = content::truckCatalog()[static_cast<size_t>(truck)].handling.topSpeed;
    return std::min(static_cast<float>(kmh) / 3.6f, top - 0.5f);
}

// One tap: the truck on a straight line at speed, Right for `tap` seconds, then a second straight on.
void BM_ButtonTap(benchmark::State& state) {
    const int truck = static_cast<int>(state.range(0));
    const float speed = targetSpeed(truck, static_cast<int>(state.range(1)));
    const double tap = static_cast<double>(state.range(2)) / 1000.0;
    for (auto _ : state) {
        FlatRoad road(truck);
        runHolding(road, speed, 0.0f, 12.0);
        const float startHeading = heading(road);
        const engine::Vec3 start = road.truck->transform().position();
        const engine::Vec3 side = road.truck->transform().right();
        runHolding(road, speed, 1.0f, tap);
        runHolding(road, speed, 0.0f, 1.0);
        state.counters["kmh"] = road.speed() * 3.6f;
        state.counters["heading_deg"] = turned(startHeading, heading(road));
        state.counters["sideways_m"] = glm::dot(road.truck->transform().position() - start, side);
    }
    state.SetLabel(std::string(content::truckCatalog()[static_cast<size_t>(truck)].name));
}
BENCHMARK(BM_ButtonTap)
    ->ArgNames({"truck", "kmh", "tap_ms"})
    ->ArgsProduct({{0, 7}, {10, 25, 40, 70}, {100, 200, 300, 400, 500}})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// A held button: the turn rate (degrees a second) and radius (m) it settles to, and the heading change
// over its first second.
void BM_ButtonHeld(benchmark::State& state) {
    const int truck = static_cast<int>(state.range(0));
    const float speed = targetSpeed(truck, static_cast<int>(state.range(1)));
    for (auto _ : state) {
        FlatRoad road(truck);
        runHolding(road, speed, 0.0f, 12.0);
        const float startHeading = heading(road);
        runHolding(road, speed, 1.0f, 1.0);
        const float firstSecond = turned(startHeading, heading(road));
        runHolding(road, speed, 1.0f, 1.0);
        const float before = heading(road);
        runHolding(road, speed, 1.0f, 0.5);
        const float rate = turned(before, heading(road)) / 0.5f;
        state.counters["kmh"] = road.speed() * 3.6f;
        state.counters["first_s_deg"] = firstSecond;
        state.counters["settled_deg_per_s"] = rate;
        state.counters["radius_m"] = rate > 0.1f ? road.speed() / glm::radians(rate) : 0.0f;
        state.counters["upright"] = road.truck->transform().up().y;
    }
    state.SetLabel(std::string(content::truckCatalog()[static_cast<size_t>(truck)].name));
}
BENCHMARK(BM_ButtonHeld)
    ->ArgNames({"truck", "kmh"})
    ->ArgsProduct({{0, 7}, {10, 25, 40, 70}})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
