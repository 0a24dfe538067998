/*
 * Checks the `drag` and `hold` script commands from their text to what the game reads. A script is
 * loaded into a ScriptRunner and run with a callback that advances the fixture's engine by one
 * frame. A probe component reads the engine::Input functions in its update and tallies what it
 * sees in locals of the test, which are compared once the run is over. Wrong arguments must
 * already be refused at load.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/EngineFixture.h"
#include "engine/core/ScriptRunner.h"
#include "engine/input/Input.h"
#include "engine/input/InputScriptCommands.h"
#include "engine/input/InputSystem.h"

using namespace testing_support;
using engine::Key;
using engine::TouchPhase;
using engine::Vec2;

namespace {

// Writes down what the game sees of input every frame.
class InputProbe : public engine::Behaviour<InputProbe> {
public:
    explicit InputProbe(std::function<void()> each) : each_(std::move(each)) {}
    void update() override { each_(); }

private:
    std::function<void()> each_;
};

class InputScriptTest : public EngineTest {
protected:
    // The runner must know the commands before the first load, because the load already checks
    // their names and arguments.
    InputScriptTest() { engine::addInputScriptCommands(runner); }

    // Returns the error text left by the load; empty means the script was accepted.
    std::string loadError(const std::string& text) {
        std::string error;
        runner.loadText("t.script", text, error);
        return error;
    }
    // A failed load is recorded as a failure without ending the test. The result is the runner's
    // own, which the tests expect to be 0.
    int run(const std::string& text) {
        std::string error;
        EXPECT_TRUE(runner.loadText("t.script", text, error)) << error;
        engine::ScriptContext context(eng(), [this] { eng().runFrame(); });
        return runner.run(context);
    }

    engine::InputSystem input{eng()};
    engine::ScriptRunner runner;
};

TEST_F(InputScriptTest, ArgumentsAreCheckedBeforeTheRun) {
    for (const char* good : {"drag 100 -20", "drag 0 50 0.25", "drag 1.5 2 0", "hold gas 1", "hold right 0.5",
                             "hold gas+left 2"})
        EXPECT_EQ(loadError(good), "") << good;
    for (const char* bad : {"drag 100", "drag x 2", "drag 1 2 -1", "drag 1 2 3 4", "hold gas", "hold jump 1",
                            "hold brake soon", "hold left -2", "hold gas 1e300", "hold gas inf", "drag 1 2 nan",
                            "hold gas+ 1", "hold +left 1", "hold gas++left 1", "hold gas+jump 1"})
        EXPECT_NE(loadError(bad), "") << bad;
    // The error names the script and the line: `hold nitro` stands on the second one.
    EXPECT_NE(loadError("wait 1\nhold nitro 2\n").find("t.script:2:"), std::string::npos);
}

TEST_F(InputScriptTest, DragMovesATouchFromTheCentreOverItsTime) {
    std::vector<TouchPhase> phases;
    Vec2 moved(0.0f), first(0.0f), last(0.0f);
    float mouseX = 0.0f;
    world().createObject("probe").addComponent<InputProbe>([&] {
        if (engine::Input::touchCount() == 0) return;
        const engine::Touch t = engine::Input::getTouch(0);
        if (phases.empty()) first = t.position;
        phases.push_back(t.phase);
        moved += t.deltaPosition;
        last = t.position;
        mouseX += engine::Input::getAxis("Mouse X");
    });
    frames(1);
    const uint64_t before = eng().clock().frameCount();
    EXPECT_EQ(run("drag 120 -60 0.5"), 0);
    // The touch begins at the centre of a 1280 by 720 window, (640, 360), and ends at (640 + 120,
    // 360 - 60).
    EXPECT_EQ(first, Vec2(640, 360));
    EXPECT_EQ(last, Vec2(760, 300));
    EXPECT_EQ(moved, Vec2(120, -60));
    // 120 pixels to the right add up to 12 on the axis, a tenth per pixel.
    EXPECT_NEAR(mouseX, 12.0f, 1e-4);
    ASSERT_GE(phases.size(), 3u);
    EXPECT_EQ(phases.front(), TouchPhase::Began);
    EXPECT_EQ(phases.back(), TouchPhase::Ended);
    for (size_t i = 1; i + 1 < phases.size(); ++i) EXPECT_EQ(phases[i], TouchPhase::Moved) << "frame " << i;
    // Pressed, 30 frames of movement over half a second at 60 Hz, released.
    EXPECT_EQ(eng().clock().frameCount() - before, 32u);
}

TEST_F(InputScriptTest, HoldKeepsTheKeyDownForItsTime) {
    int heldFrames = 0, downs = 0, ups = 0;
    world().createObject("probe").addComponent<InputProbe>([&] {
        heldFrames += engine::Input::getKey(Key::Down);
        downs += engine::Input::getKeyDown(Key::Down);
        ups += engine::Input::getKeyUp(Key::Down);
    });
    frames(1);
    // The three frames after the hold give the probe time to see the release.
    EXPECT_EQ(run("hold brake 0.5\nframes 3"), 0);
    // Half a second at 60 Hz is 30 frames.
    EXPECT_EQ(heldFrames, 30);
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(ups, 1);
    EXPECT_FALSE(engine::Input::getKey(Key::Down));
}

TEST_F(InputScriptTest, AHoldOfSeveralKeysKeepsThemDownTogether) {
    int together = 0, gasAlone = 0, steerAlone = 0;
    world().createObject("probe").addComponent<InputProbe>([&] {
        const bool gas = engine::Input::getKey(Key::Up), left = engine::Input::getKey(Key::Left);
        together += gas && left;
        gasAlone += gas && !left;
        steerAlone += left && !gas;
    });
    frames(1);
    EXPECT_EQ(run("hold gas+left 0.5\nframes 3"), 0);
    EXPECT_EQ(together, 30);
    // A single frame with just one of the two keys down would show that they were not pressed and
    // released together.
    EXPECT_EQ(gasAlone + steerAlone, 0);
    EXPECT_FALSE(engine::Input::getKey(Key::Up));
    EXPECT_FALSE(engine::Input::getKey(Key::Left));
}

}  // namespace
