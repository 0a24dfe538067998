// Every assembled level (41 to 100) in the real driving scene: the autopilot drives the truck along the
// joined pieces, past their hazards, to the finish line on real physics.

#include <gtest/gtest.h>

#include "vehicle/Autopilot.h"
#include "Scenes.h"
#include "vehicle/VehicleController.h"
#include "driving/CourseGuidePath.h"
#include "driving/GameManager.h"
#include "driving/HazardTiming.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/PhysicsSystem.h"

namespace {

// What one drive reports back. The defaults describe a run that never finished, so an early return
// from driveLevel fails the test.
struct DriveResult {
    bool finished = false;
    double seconds = 0;
    engine::Vec3 stoppedAt{0.0f};
    // Largest value sampled over the drive. It only appears in the failure message; no limit is
    // checked.
    float worstError = 0;
};

// Builds a fresh engine for each call, so no level inherits objects from the one before.
DriveResult driveLevel(int level) {
    engine::EngineConfig config;
    config.clockSource = std::make_unique<engine::FixedStepClockSource>(1.0 / 60.0);
    engine::Engine engine(std::move(config));
    // Declared after the engine they refer to, input and physics are destroyed before it.
    engine::InputSystem input(engine);
    engine::PhysicsSystem physics(engine);
    content::registerScenes(engine.scenes());
    // The level number reaches the scene only through the prefs, so it must be set before loadNow.
    engine.prefs().setInt("LevelNo", level);
    engine.prefs().setInt("Tutorial", 1);
    engine.scenes().loadNow(1);
    // 30 frames at 1/60 s: half a second passes before the truck's position is taken as the start
    // of the path.
    engine.runFrames(30);
    auto* truck = engine.world().findObjectOfType<vehicle::VehicleController>();
    auto* manager = engine.world().findObjectOfType<GameManager>();
    DriveResult run;
    if (!truck || !manager) return run;
    auto& pilot = truck->gameObject().addComponent<vehicle::Autopilot>();
    auto path = currentGuidePath(engine.world());
    // Leads from where the truck stands to the guide's first point, at that point's speed. The
    // path must not be empty, as front() is read.
    path.insert(path.begin(), {truck->transform().position(), path.front().speed});
    pilot.engage(path);
    // The moving hazards are timed as a player times them (as the game's own autodrive does).
    timeHazards(pilot, engine.world(), path);
    const double start = engine.clock().realtime();
    // The limit is 150 s on the engine's clock, about 9000 frames of 1/60 s.
    while (!manager->finished() && engine.clock().realtime() - start < 150) {
        engine.runFrame();
        run.worstError = std::max(run.worstError, pilot.lateralError());
    }
    // The loop ends on any finished state or on the limit; only Completed counts as success.
    run.finished = manager->outcome() == GameManager::Outcome::Completed;
    run.seconds = engine.clock().realtime() - start;
    run.stoppedAt = truck->transform().position();
    return run;
}

class AssembledLevelTest : public ::testing::TestWithParam<int> {};

TEST_P(AssembledLevelTest, TheAutopilotReachesTheFinish) {
    const DriveResult run = driveLevel(GetParam());
    EXPECT_TRUE(run.finished) << "stopped at " << run.stoppedAt.x << ", " << run.stoppedAt.z << " after " << run.seconds
                              << " s; worst lateral error " << run.worstError;
}

// Range leaves out its end, so 101 gives levels 41 to 100: 60 tests.
INSTANTIATE_TEST_SUITE_P(Levels41To100, AssembledLevelTest, ::testing::Range(41, 101));

}  // namespace
