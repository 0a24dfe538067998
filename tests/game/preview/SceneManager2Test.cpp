/*
 * Drives the effect browser in a small scene built in code, pressing its buttons by calling the
 * manager's methods and then reading the objects, particles, label and clock. SetUp loads the
 * scene, runs one frame and looks up the manager, so a test begins with the first effect already
 * current. Object and flag checks follow a press directly, while the label is read only after a
 * frame has run. The cutting of names is also tested apart from the scene, by a plain table.
 */
#include "preview/SceneManager2.h"

#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/EngineFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Text.h"

namespace {

using testing_support::EngineTest;

// Five effects under one parent, each with a looping system on its root and one on a child, hidden
// but the first; a grid and a label.
class PreviewTest : public EngineTest {
protected:
    // The order matters: build creates the children in it, so a position here is also the index
    // that effect() and currentPSGO use. It is static because build is static and reads it.
    static inline const std::vector<std::string> kNames = {"Fire [loop]", "Smoke", "[Legacy] Sparks",
                                                           "Rain [heavy] [loop]", "Snow"};

    void SetUp() override {
        eng().scenes().registerScene({"Effects Preview", {}, [](engine::World& w) { build(w); }});
        eng().scenes().loadNow(0);
        // The tests rely on this frame: the first one reads childname and the current effect
        // straight after SetUp.
        frames(1);
        manager = world().findObjectOfType<SceneManager2>();
        // A fatal failure in SetUp skips the test body, so no test goes on with a null manager.
        ASSERT_NE(manager, nullptr);
    }

    static void build(engine::World& w) {
        engine::GameObject& parent = w.createObject("Effects");
        for (size_t i = 0; i < kNames.size(); ++i) {
            engine::GameObject& effect = w.createObject(kNames[i], &parent);
            engine::ParticleSettings s;
            s.rateOverTime = 30.0f;
            s.startLifetime = 3.0f;
            // Fixed seeds, 7 to 11, make emission repeatable; the restart test compares two runs
            // particle by particle and would fail with a random seed.
            s.randomSeed = 7 + static_cast<uint32_t>(i);
            effect.addComponent<engine::ParticleSystem>(s);
            w.createObject("Trail", &effect).addComponent<engine::ParticleSystem>(s);
            if (i > 0) effect.setActive(false);
        }
        engine::GameObject& label = w.createObject("PSTextname");
        label.addComponent<engine::ui::Text>();
        auto& m = w.createObject("SceneManager2").addComponent<SceneManager2>();
        m.Parent = &parent;
        m.GridGO = &w.createObject("GridGO");
        m.PSTextname = &label;
    }

    // Takes 0 to 4 and has no range check, as the child is dereferenced directly.
    engine::GameObject& effect(int index) { return *manager->Parent->child(static_cast<size_t>(index)); }
    // Live particles of the effect, its child systems included.
    size_t particles(int index) {
        size_t n = 0;
        for (auto* s : effect(index).getComponentsInChildren<engine::ParticleSystem>()) n += s->particleCount();
        return n;
    }
    std::string label() { return world().find("PSTextname")->getComponent<engine::ui::Text>()->text(); }
    // The current effect is shown and playing, with its child systems; the one before it is hidden
    // and empty.
    void expectCurrent(int index, int previous) {
        EXPECT_EQ(manager->currentPSGO, index);
        EXPECT_EQ(manager->NexPSGO.get(), &effect(index));
        EXPECT_TRUE(effect(index).activeSelf());
        for (auto* s : effect(index).getComponentsInChildren<engine::ParticleSystem>()) EXPECT_TRUE(s->isPlaying());
        // At the start there is no effect before the current one: -1 skips this block, and the
        // first test checks for a null PrePSGO itself.
        if (previous >= 0) {
            EXPECT_EQ(manager->PrePSGO.get(), &effect(previous));
            EXPECT_FALSE(effect(previous).activeSelf());
            EXPECT_EQ(particles(previous), 0u);
        }
    }

    SceneManager2* manager = nullptr;
};

TEST_F(PreviewTest, TheSceneStartsOnTheFirstEffectPlayingWithItsNameShown) {
    EXPECT_EQ(manager->childname, kNames);
    EXPECT_EQ(manager->PrePSGO.get(), nullptr);
    expectCurrent(0, -1);
    frames(30);
    EXPECT_GT(particles(0), 0u);
    EXPECT_EQ(label(), "Fire ");
    EXPECT_TRUE(manager->Bgrid);
    EXPECT_FALSE(manager->BslowDown);
}

TEST_F(PreviewTest, NextFiveTimesVisitsEveryEffectAndWrapsToTheFirst) {
    int previous = 0;
    for (int expected : {1, 2, 3, 4, 0}) {
        // Ten frames are a sixth of a second, about five particles per system at 30 a second, so
        // finding the effect empty after the press shows that it was cleared.
        frames(10);
        manager->NextPSGO();
        SCOPED_TRACE("next to " + std::to_string(expected));
        expectCurrent(expected, previous);
        previous = expected;
    }
    frames(1);
    EXPECT_EQ(label(), "Fire ");
}

// PrePSGO is the effect just left, not the one with the lower index: from 4 two steps forward pass
// 0 and reach 1, leaving 0 behind, and the step back to 0 leaves 1.
TEST_F(PreviewTest, PreviousWrapsFromTheFirstToTheLastAndStepsBackOtherwise) {
    manager->PrevPSGO();
    expectCurrent(4, 0);
    manager->NextPSGO();
    manager->NextPSGO();
    expectCurrent(1, 0);
    manager->PrevPSGO();
    expectCurrent(0, 1);
}

TEST(EffectDisplayName, CutsAtTheFirstBracketUnlessItOpensTheName) {
    struct Case {
        const char* name;
        const char* shown;
    };
    // "Dust[x]" shows that the cut is at the bracket itself, with no space needed before it; the
    // space in "Fire " stays because nothing is trimmed.
    for (const Case& c : {Case{"Fire [loop]", "Fire "}, Case{"Rain [heavy] [loop]", "Rain "}, Case{"Smoke", "Smoke"},
                          Case{"[Legacy] Sparks", "[Legacy] Sparks"}, Case{"Dust[x]", "Dust"}, Case{"", ""}})
        EXPECT_EQ(effectDisplayName(c.name), c.shown) << c.name;
}

TEST_F(PreviewTest, TheLabelFollowsTheCurrentEffect) {
    manager->NextPSGO();
    frames(1);
    EXPECT_EQ(label(), "Smoke");
    manager->NextPSGO();
    frames(1);
    EXPECT_EQ(label(), "[Legacy] Sparks") << "a name opening with a bracket is shown whole";
    manager->NextPSGO();
    frames(1);
    EXPECT_EQ(label(), "Rain ");
}

TEST_F(PreviewTest, StopThenPlayRestartsTheEffectFromItsBeginning) {
    auto& system = *effect(0).getComponent<engine::ParticleSystem>();
    // Played anew so that the first recording also starts at time zero; otherwise it would include
    // the frame run in SetUp and be out of step with the second.
    manager->PSPlay();
    frames(60);
    // A copy, since the stop below empties the system's own list. It must not be empty, or the
    // comparison at the end would check nothing.
    const std::vector<engine::Particle> first = system.particles();
    ASSERT_FALSE(first.empty());
    manager->PSStop();
    EXPECT_EQ(particles(0), 0u) << "stop clears the particles";
    EXPECT_TRUE(system.isStopped());
    frames(30);
    EXPECT_EQ(particles(0), 0u) << "and nothing is emitted while stopped";
    manager->PSPlay();
    EXPECT_FLOAT_EQ(system.time(), 0.0f);
    frames(60);
    const std::vector<engine::Particle> again = system.particles();
    ASSERT_EQ(again.size(), first.size()) << "a second after playing again it looks as a second after the start";
    for (size_t i = 0; i < again.size(); ++i)
        EXPECT_NEAR(glm::distance(again[i].position, first[i].position), 0.0f, 1e-4f) << "particle " << i;
}

TEST_F(PreviewTest, PlayingWhilePlayingAlsoStartsAgain) {
    auto& system = *effect(0).getComponent<engine::ParticleSystem>();
    // A second and a half of emission, so the zero count and zero time after the press can only
    // come from a restart.
    frames(90);
    manager->PSPlay();
    EXPECT_EQ(particles(0), 0u);
    EXPECT_FLOAT_EQ(system.time(), 0.0f);
    EXPECT_TRUE(system.isPlaying());
}

TEST_F(PreviewTest, PauseFreezesTheEffectAndPlayStartsItAgain) {
    auto& system = *effect(0).getComponent<engine::ParticleSystem>();
    frames(30);
    manager->PSPause();
    const size_t held = particles(0);
    const float at = system.time();
    // Particles live 3 s, so none expires in this second, while an unpaused system would add about
    // 30; an equal count therefore means that emission stood still.
    frames(60);
    EXPECT_EQ(particles(0), held);
    EXPECT_FLOAT_EQ(system.time(), at);
    EXPECT_TRUE(effect(0).findChild("Trail")->getComponent<engine::ParticleSystem>()->isPaused())
        << "child systems pause with the effect";
    manager->PSPlay();
    EXPECT_FLOAT_EQ(system.time(), 0.0f);
    EXPECT_TRUE(system.isPlaying());
}

TEST_F(PreviewTest, SlowMotionHalvesTheTimeScaleAndTheEffectsWithIt) {
    manager->SlowDown();
    EXPECT_TRUE(manager->BslowDown);
    EXPECT_DOUBLE_EQ(eng().clock().timeScale(), 0.5);
    // Sets the effect's time to zero under the slowed clock, so the 60 frames give 60 / 120 = 0.5
    // s. The tolerance of 0.02 is a little over two slowed frames.
    manager->PSPlay();
    frames(60);
    EXPECT_NEAR(effect(0).getComponent<engine::ParticleSystem>()->time(), 0.5f, 0.02f)
        << "a second of real time is half a second of the effect";
    manager->SlowDown();
    EXPECT_FALSE(manager->BslowDown);
    EXPECT_DOUBLE_EQ(eng().clock().timeScale(), 1.0);
}

// Bgrid starts true, which is why the first press hides; the flag and the object must change
// together.
TEST_F(PreviewTest, TheGridButtonHidesTheGridFirstThenShowsIt) {
    engine::GameObject& grid = *manager->GridGO;
    manager->ShowGrid();
    EXPECT_FALSE(manager->Bgrid);
    EXPECT_FALSE(grid.activeSelf());
    manager->ShowGrid();
    EXPECT_TRUE(manager->Bgrid);
    EXPECT_TRUE(grid.activeSelf());
}

}  // namespace
