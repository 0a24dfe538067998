// Engine micro-benchmarks: a durable preference write, a change of several keys in one transaction,
// opening the store with its full check, and resuming many waiting routines.
//   cmake --preset release && cmake --build --preset release && ./build/release/bench/engine_bench

#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>

#include "engine/core/Engine.h"
#include "engine/core/PreferenceStore.h"

namespace {

// A fresh folder for one benchmark's store, removed after it.
struct BenchFolder {
    std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("stunthaul-bench-" + std::to_string(std::random_device{}()));
    BenchFolder() { std::filesystem::create_directories(path); }
    ~BenchFolder() { std::filesystem::remove_all(path); }
};

void BM_DurablePreferenceWrite(benchmark::State& state) {
    const BenchFolder folder;
    {
        engine::PreferenceStore store(folder.path / "prefs.sqlite");
        int32_t coins = 0;
        for (auto _ : state) store.setInt("Coins", coins += 1000);
    }
}
// Repetitions give the median, which the budget is set on.
BENCHMARK(BM_DurablePreferenceWrite)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// A level complete: the progress and the coins, committed together.
void BM_DurableTwoKeyChange(benchmark::State& state) {
    const BenchFolder folder;
    {
        engine::PreferenceStore store(folder.path / "prefs.sqlite");
        int32_t coins = 0;
        for (auto _ : state) {
            engine::PreferenceStore::Transaction change(store);
            store.setInt("UnlockLevels", coins % 100);
            store.setInt("Coins", coins += 1000);
        }
    }
}
BENCHMARK(BM_DurableTwoKeyChange)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The open at every start: the full integrity check and the duplicate-key check, on a store holding
// every key the game writes (about forty).
void BM_OpenCheckedStore(benchmark::State& state) {
    const BenchFolder folder;
    const auto file = folder.path / "prefs.sqlite";
    {
        engine::PreferenceStore store(file);
        engine::PreferenceStore::Transaction fill(store);
        for (int i = 0; i < 40; ++i) store.setInt("key" + std::to_string(i), i);
        store.setString("M_time", "2026-12-24 23:00:00");
    }
    for (auto _ : state) {
        engine::PreferenceStore store(file);
        benchmark::DoNotOptimize(store.persistent());
    }
}
BENCHMARK(BM_OpenCheckedStore)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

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
