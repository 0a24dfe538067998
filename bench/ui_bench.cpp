// UI benchmarks: laying out and building the draw list of a full level-select screen (100 level
// buttons with labels, a title panel, a HUD), and a frame's layout and hit test.
//   cmake --preset release && cmake --build --preset release && ./build/release/bench/ui_bench

#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiSystem.h"

namespace {

using namespace engine::ui;

// Holds a whole screen, built in the constructor, so a benchmark that declares one before its loop
// times none of the building.
struct LevelSelect {
    LevelSelect() : engine(config()), ui(engine) {
        engine::GameObject& canvas = createCanvas(engine.world(), "Canvas");
        createText(canvas, "coinText", "12500", Place::at({1, 1}, {-30, -24}, {240, 64}), 44, uiStyle().label)
            .setOutline(3, {0, 0, 0, 0.5f});
        UiImage& panel = createPanel(canvas, "levelSelect", Place::fill(20));
        createText(panel.gameObject(), "Title", "SELECT LEVEL", Place::top({0, -16}, {800, 70}), 56);
        // Ten columns 120 apart and ten rows 58 apart, filled left to right from the top. For i =
        // 36 the column is 6 and the row 3, so "Level 37" sits at x = -540 + 720 = 180, y = 220 -
        // 174 = 46.
        for (int i = 0; i < 100; ++i) {
            const float x = -540.0f + static_cast<float>(i % 10) * 120.0f;
            const float y = 220.0f - static_cast<float>(i / 10) * 58.0f;
            createButton(panel.gameObject(), "Level " + std::to_string(i + 1), std::to_string(i + 1),
                         Place::centered({100, 48}, {x, y}));
        }
        // These frames pass before any timing starts, which keeps the new objects' first-frame
        // work out of the measurement.
        engine.runFrames(2);
    }
    // Static because the initialiser of `engine` calls it before any member exists.
    static engine::EngineConfig config() {
        engine::EngineConfig c;
        c.clockSource = std::make_unique<engine::FixedStepClockSource>(1.0 / 60.0);
        return c;
    }
    // Must stay declared above `ui`, which takes a reference to it: members are built in this
    // order and destroyed in reverse.
    engine::Engine engine;
    UiSystem ui;
};

void BM_UiDrawListLevelSelect(benchmark::State& state) {
    LevelSelect screen;
    engine::UiDrawList list;
    for (auto _ : state) {
        screen.ui.buildDrawList(list, 1280, 720);
        benchmark::DoNotOptimize(list.vertices.data());
    }
    // Read after the loop, so it describes the last list built; four vertices make a quad, so 400
    // vertices count as 100.
    state.counters["quads"] = static_cast<double>(list.vertices.size() / 4);
    state.counters["commands"] = static_cast<double>(list.commands.size());
}
BENCHMARK(BM_UiDrawListLevelSelect)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_UiLayoutAndHitTest(benchmark::State& state) {
    LevelSelect screen;
    for (auto _ : state) {
        screen.ui.layout(1280, 720);
        // Using the result stops the compiler from dropping the hit test.
        benchmark::DoNotOptimize(screen.ui.controlAt({700, 400}));
    }
}
BENCHMARK(BM_UiLayoutAndHitTest)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
