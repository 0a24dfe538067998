// How a frame's cost grows with a course's content: the driving scene of a hand-built level (33) and an
// assembled one (45), built as the game builds them, then its moving and standing obstacles, its
// particle systems or its track pieces copied to 4 and 16 times as many (the copies side by side, off
// the course). Each iteration is one frame: logic and physics alone (headless), or drawn at 1280x720
// through the offscreen driver as well. The budgets are design's: 0.5 ms of logic and physics (median),
// 16.7 ms a drawn frame.
//   ./build/release/bench/content_scaling_bench

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "Scenes.h"
#include "assembly/Track.h"
#include "driving/obstacles.h"
#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/platform/OffscreenGraphics.h"
#include "engine/core/Image.h"

namespace {

enum Content { Obstacles, Particles, Pieces };
constexpr const char* kContentNames[] = {"obstacles", "particles", "pieces"};

std::vector<engine::GameObject*> originalsOf(engine::World& world, Content content) {
    std::vector<engine::GameObject*> found;
    auto add = [&found](engine::GameObject& o) {
        for (engine::GameObject* f : found)
            if (f == &o) return;
        found.push_back(&o);
    };
    if (content == Obstacles)
        for (obstacles* o : world.findObjectsOfType<obstacles>())
            if (o->gameObject().tag() != "ground") add(o->gameObject());
    if (content == Particles)
        for (engine::ParticleSystem* p : world.findObjectsOfType<engine::ParticleSystem>()) add(p->gameObject());
    if (content == Pieces)
        for (Track* t : world.findObjectsOfType<Track>()) add(t->gameObject());
    return found;
}

// Copies of everything of that kind, `factor` times as much in all, each set moved aside.
int multiply(engine::World& world, Content content, int factor) {
    const std::vector<engine::GameObject*> originals = originalsOf(world, content);
    for (int k = 1; k < factor; ++k)
        for (engine::GameObject* original : originals) {
            engine::GameObject* parent = original->parent();
            engine::GameObject& copy = parent ? world.instantiate(*original, *parent) : world.instantiate(*original);
            copy.transform().setPosition(original->transform().position() + engine::Vec3(70.0f * static_cast<float>(k), 0, 0));
            // A copy's animator woke with the original's place as its rest pose and would pull the
            // copy back onto the original every frame: every copy of a moving hazard would then turn
            // inside the first, and the physics would pay for each pair of them touching.
            for (engine::Animator* animator : copy.getComponentsInChildren<engine::Animator>()) animator->captureRestPose();
            if (auto* system = copy.getComponent<engine::ParticleSystem>()) system->play();
        }
    return static_cast<int>(originals.size()) * factor;
}

// Args: level, content, factor, drawn (0 or 1).
void BM_ContentScaling(benchmark::State& state) {
    const int level = static_cast<int>(state.range(0));
    const auto content = static_cast<Content>(state.range(1));
    const int factor = static_cast<int>(state.range(2));
    const bool drawn = state.range(3) != 0;
    engine::EngineConfig config;
    config.clockSource = std::make_unique<engine::FixedStepClockSource>(1.0 / 60.0);
    engine::Engine engine(std::move(config));
    engine::PhysicsSystem physics(engine);
    content::registerScenes(engine.scenes());
    engine.prefs().setInt("LevelNo", level);
    engine.prefs().setInt("Tutorial", 1);
    engine.scenes().loadNow(*engine.scenes().indexOf(content::DrivingScene));
    engine.runFrames(2);
    const int count = multiply(engine.world(), content, factor);
    engine.runFrames(30);

    engine::OffscreenGraphics offscreen(1280, 720);
    engine::Image image;
    std::string error;
    if (drawn && !offscreen.capture(image, error)) {
        state.SkipWithError(("no offscreen drawing: " + error).c_str());
        return;
    }
    for (auto _ : state) {
        engine.runFrame();
        if (drawn) offscreen.capture(image, error);
    }
    state.SetLabel("level " + std::to_string(level) + ", " + std::to_string(count) + " " + kContentNames[content] +
                   (drawn ? ", drawn" : ", logic+physics"));
}

void allCases(benchmark::internal::Benchmark* b) {
    for (int drawn : {0, 1})
        for (int level : {33, 45})
            for (int content : {Obstacles, Particles, Pieces}) {
                if (content == Pieces && level != 45) continue;  // a hand-built course is one piece
                for (int factor : {1, 4, 16}) b->Args({level, content, factor, drawn});
            }
}
BENCHMARK(BM_ContentScaling)->Apply(allCases)->Unit(benchmark::kMillisecond)->MinTime(0.5);

}  // namespace

BENCHMARK_MAIN();
