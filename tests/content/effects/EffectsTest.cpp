// The effects: every preset plays when its root's systems are played (the preview plays only those),
// the preview scene holds them all, and the driving scene shows dust while the truck drives and
// confetti at the finish.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "vehicle/Autopilot.h"
#include "Scenes.h"
#include "vehicle/VehicleController.h"
#include "driving/Autodrive.h"
#include "driving/CourseGuidePath.h"
#include "driving/FinishConfetti.h"
#include "driving/GameManager.h"
#include "driving/WheelDust.h"
#include "effects/EffectPresets.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/PhysicsSystem.h"
#include "preview/SceneManager2.h"

namespace {

// Each runFrame moves this engine's clock on by exactly 1/60 s however long the frame really
// takes, so the tests below use frame counts as durations: 30 frames are half a second, 120 are
// two. The config owns its clock source through a unique_ptr and so has to be moved into the
// engine.
std::unique_ptr<engine::Engine> fixedStepEngine() {
    engine::EngineConfig config;
    config.clockSource = std::make_unique<engine::FixedStepClockSource>(1.0 / 60.0);
    return std::make_unique<engine::Engine>(std::move(config));
}

// Sums the live particles at this instant, not those emitted so far, so a caller after a short
// burst must sample every frame and keep the highest count.
size_t particlesBelow(const engine::GameObject& root) {
    size_t n = 0;
    for (auto* s : root.getComponentsInChildren<engine::ParticleSystem>()) n += s->particleCount();
    return n;
}

TEST(EffectPresets, EachPlaysFromItsRootAndTheNamesAreDistinct) {
    auto engine = fixedStepEngine();
    std::set<std::string> names;
    for (const content::EffectPreset& preset : content::effectPresets()) {
        SCOPED_TRACE(std::string(preset.name));
        // The second member of insert's result is false when the name was already in the set. The
        // check does not stop the loop, so a duplicate is reported and its effect is still tried.
        EXPECT_TRUE(names.insert(std::string(preset.name)).second) << "a name used twice";
        engine::GameObject* effect = content::buildEffect(engine->world(), preset.name);
        ASSERT_NE(effect, nullptr);
        const auto own = effect->getComponents<engine::ParticleSystem>();
        ASSERT_FALSE(own.empty()) << "the root carries a system, so playing the root plays the effect";
        // Only systems on the root itself are restarted, while the count below takes in those of
        // its children too.
        for (auto* s : own) s->restart(true);
        // The peak is kept because a brief effect may have died out again by the 120th frame.
        size_t most = 0;
        for (int frame = 0; frame < 120; ++frame) {
            engine->runFrame();
            most = std::max(most, particlesBelow(*effect));
        }
        EXPECT_GT(most, 10u) << "shows something within two seconds of playing";
        engine->world().destroy(*effect);
        engine->runFrame();
    }
    EXPECT_GE(names.size(), 10u);
    EXPECT_EQ(content::buildEffect(engine->world(), "No such effect"), nullptr);
}

TEST(EffectPresets, TheGamesOneShotsWaitToBePlayedAndEndByThemselves) {
    auto engine = fixedStepEngine();
    for (std::string_view name : {content::kSparksEffect, content::kConfettiEffect}) {
        SCOPED_TRACE(std::string(name));
        engine::GameObject* effect = content::buildEffect(engine->world(), name);
        engine->runFrames(30);
        // Half a second without a restart: an effect that played as soon as it was built would
        // show here.
        EXPECT_EQ(particlesBelow(*effect), 0u) << "nothing until the game plays it";
        for (auto* s : effect->getComponents<engine::ParticleSystem>()) s->restart(true);
        engine->runFrames(10);
        EXPECT_GT(particlesBelow(*effect), 0u);
        // 600 frames at 1/60 s are the ten seconds; an effect that looped would still have
        // particles then.
        engine->runFrames(600);
        EXPECT_EQ(particlesBelow(*effect), 0u) << "gone ten seconds later";
    }
}

TEST(EffectsPreviewScene, HoldsEveryEffectAndStartsOnTheFirst) {
    auto engine = fixedStepEngine();
    content::registerScenes(engine->scenes());
    // Pins the index that the literal in the next line relies on.
    ASSERT_EQ(engine->scenes().indexOf(content::EffectsPreviewScene), 2);
    engine->scenes().loadNow(2);
    engine->runFrames(2);
    auto* manager = engine->world().findObjectOfType<SceneManager2>();
    ASSERT_NE(manager, nullptr);
    ASSERT_TRUE(manager->Parent && manager->GridGO && manager->PSTextname);
    EXPECT_EQ(manager->childname.size(), content::effectPresets().size());
    bool suffixed = false, opensWithBracket = false;
    for (const std::string& name : manager->childname) {
        // find gives the first bracket, so a name like "A [b]" counts as suffixed and "[b] A" only
        // as opening with one. One name of each kind is enough, but front() needs every name to be
        // non-empty.
        suffixed = suffixed || (name.find('[') != std::string::npos && name.front() != '[');
        opensWithBracket = opensWithBracket || name.front() == '[';
    }
    EXPECT_TRUE(suffixed);
    EXPECT_TRUE(opensWithBracket);
    // Starts at 1 because child 0 is the effect on show after loading.
    for (size_t i = 1; i < manager->Parent->childCount(); ++i)
        EXPECT_FALSE(manager->Parent->child(i)->activeSelf()) << "only the current effect shows";
    for (const char* control : {"PSPlay", "PSPause", "PSStop", "NextPSGO", "PrevPSGO", "ShowGrid", "SlowDown"})
        EXPECT_NE(engine->world().find(control), nullptr) << control;
    // Every effect shows something once the controls step to it.
    for (size_t i = 0; i < manager->childname.size(); ++i) {
        SCOPED_TRACE(manager->childname[i]);
        size_t most = 0;
        for (int frame = 0; frame < 90; ++frame) {
            engine->runFrame();
            // NexPSGO is read afresh each frame, after the step at the end of the previous pass,
            // so the first pass measures the effect shown at the start.
            most = std::max(most, particlesBelow(*manager->NexPSGO));
        }
        EXPECT_GT(most, 0u);
        manager->NextPSGO();
    }
    // One step was made per name, so the index has gone round once: with three names, 0, 1, 2 and
    // back to 0.
    EXPECT_EQ(manager->currentPSGO, 0);
}

// A level driven to its finish by the autopilot: dust only while the truck rolls on the ground, and
// confetti once it crosses the line. Level 1 is hand-built, 41 assembled from pieces.
class DrivingEffectsTest : public ::testing::TestWithParam<int> {};

TEST_P(DrivingEffectsTest, DustWhileDrivingAndConfettiAtTheFinish) {
    auto engine = fixedStepEngine();
    // Both systems are built on the engine and declared after it, so they are destroyed before it.
    engine::InputSystem input(*engine);
    engine::PhysicsSystem physics(*engine);
    content::registerScenes(engine->scenes());
    engine->prefs().setInt("LevelNo", GetParam());
    engine->prefs().setInt("Tutorial", 1);
    engine->scenes().loadNow(1);
    auto* truck = engine->world().findObjectOfType<vehicle::VehicleController>();
    auto* manager = engine->world().findObjectOfType<GameManager>();
    auto* confetti = engine->world().findObjectOfType<FinishConfetti>();
    ASSERT_TRUE(truck && manager && confetti && confetti->effect);
    auto* dust = truck->getComponent<WheelDust>();
    ASSERT_NE(dust, nullptr);
    ASSERT_EQ(dust->emitters.size(), 2u);

    // With control off the truck stands for one second, which gives a dust-free baseline before
    // the drive.
    truck->setControlEnabled(false);
    engine->runFrames(60);
    EXPECT_EQ(particlesBelow(dust->gameObject()), 0u) << "a truck standing still throws no dust";

    truck->setControlEnabled(true);
    // As the game's own autodrive engages it: with the timing of the course's moving hazards.
    ASSERT_NE(engageOnCourse(engine->world(), *truck, std::nullopt), nullptr);
    size_t mostDust = 0;
    const double start = engine->clock().realtime();
    // Ends when the run does, or after 150 s on the engine's clock, so a stuck truck cannot hang
    // the test; the outcome check below then fails.
    while (!manager->finished() && engine->clock().realtime() - start < 150) {
        engine->runFrame();
        size_t n = 0;
        for (const auto& e : dust->emitters) n += e->particleCount();
        mostDust = std::max(mostDust, n);
    }
    // A crash also makes finished() true, so leaving the loop does not yet prove that the line was
    // crossed.
    ASSERT_EQ(manager->outcome(), GameManager::Outcome::Completed);
    EXPECT_GT(mostDust, 20u);
    // A third of a second for the burst to fill before it is counted.
    engine->runFrames(20);
    EXPECT_GT(particlesBelow(*confetti->effect), 50u);
}

INSTANTIATE_TEST_SUITE_P(Levels, DrivingEffectsTest, ::testing::Values(1, 41));

}  // namespace
