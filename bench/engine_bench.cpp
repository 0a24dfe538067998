// Engine micro-benchmarks: a durable preference write, and resuming many waiting routines.
//   cmake --preset release && cmake --build --preset release && ./build/release/bench/engine_bench

#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>

#include "engine/Engine.h"
#include "engine/PreferenceStore.h"

namespace {

void BM_DurablePreferenceWrite(benchmark::State& state) {
    const auto dir = std::filesystem::temp_directory_path() / ("stunthaul-bench-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(dir);
    {
        engine::PreferenceStore store(dir / "prefs.sqlite");
        int32_t coins = 0;
        for (auto _ : state) store.setInt("Coins", coins += 1000);
    }
    std::filesystem::remove_all(dir);
}
// Repetitions give the median, which the budget is set on.
BENCHMARK(BM_DurablePreferenceWrite)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

class Waiter : public engine::Behaviour<Waiter> {
public:
    engine::Routine everyFrame() {
        for (;;) co_await engine::NextFrame{};
    }
};

// One frame in which 10,000 routines each wake and wait again.
void BM_Resume10000Routines(benchmark::State& state) {
    engine::EngineConfig config;
    config.clockSource = std::make_unique<engine::FixedStepClockSource>(1.0 / 60.0);
    engine::Engine engine(std::move(config));
    engine::GameObject& holder = engine.world().createObject("holder");
    auto& waiter = holder.addComponent<Waiter>();
    for (int i = 0; i < 10000; ++i) waiter.startRoutine(waiter.everyFrame());
    engine::Clock& clock = engine.clock();
    for (auto _ : state) {
        clock.beginFrame();
        engine.routines().resumeReady();
    }
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_Resume10000Routines)->Unit(benchmark::kMicrosecond);

}  // namespace
