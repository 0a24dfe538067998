// The driving scene's activation: building its objects (trucks, forty course templates, the
// assembler's pieces, the screens) and their awake callbacks, for a hand-built and an assembled level.
// The preparation (course files, sounds) is done once beforehand, as the background load does it.

#include <benchmark/benchmark.h>

#include "Scenes.h"
#include "engine/Engine.h"
#include "engine/PhysicsSystem.h"

namespace {

void BM_DrivingSceneActivation(benchmark::State& state) {
    engine::EngineConfig config;
    config.clockSource = std::make_unique<engine::FixedStepClockSource>(1.0 / 60.0);
    engine::Engine engine(std::move(config));
    engine::PhysicsSystem physics(engine);
    content::registerScenes(engine.scenes());
    engine.prefs().setInt("LevelNo", static_cast<int>(state.range(0)));
    engine.prefs().setInt("Tutorial", 1);
    const int driving = *engine.scenes().indexOf(content::DrivingScene);
    engine.scenes().loadNow(driving);
    for (auto _ : state) {
        engine.scenes().loadNow(driving);
        // The first frame runs the start callbacks.
        engine.runFrame();
    }
}
BENCHMARK(BM_DrivingSceneActivation)->Arg(7)->Arg(45)->Unit(benchmark::kMillisecond);

}  // namespace
