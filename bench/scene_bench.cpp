// The driving scene's activation: building its objects (trucks, the played course's template, the
// assembler's pieces, the screens) and their awake callbacks, for a hand-built and an assembled level.
// The sounds are made once beforehand; the course of a hand-built level is read and sculpted by every
// load, as in the game. Apart, that preparation of one course on its own.

#include <benchmark/benchmark.h>

#include "Scenes.h"
#include "courses/ShippedCourses.h"
#include "driving/PreparedCourse.h"
#include "engine/core/Engine.h"
#include "engine/physics/PhysicsSystem.h"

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

// Reading a course file and making its meshes; the counter is the size of the scenery mesh it holds.
void BM_CoursePreparation(benchmark::State& state) {
    const int level = static_cast<int>(state.range(0));
    size_t bytes = 0;
    for (auto _ : state) {
        content::PreparedCourse course(content::loadShippedCourse);
        course.prepare(level);
        const engine::Mesh& mesh = *course.meshes().scenery;
        bytes = mesh.positions.size() * sizeof(engine::Vec3) + mesh.normals.size() * sizeof(engine::Vec3) +
                mesh.uvs.size() * sizeof(engine::Vec2) + mesh.colors.size() * sizeof(engine::Vec4) +
                mesh.indices.size() * sizeof(uint32_t);
    }
    state.counters["scenery_kB"] = static_cast<double>(bytes) / 1024.0;
}
BENCHMARK(BM_CoursePreparation)->Arg(1)->Arg(7)->Arg(20)->Arg(40)->Unit(benchmark::kMillisecond);

}  // namespace
