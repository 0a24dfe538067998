/*
 * Checks how injected touches and keys turn into the state a game polls once per frame. Events are
 * injected between frames, and the next frame folds them into phases, deltas, button edges and
 * axes, so each test injects, runs a frame and then reads. Touch 0 also drives the mouse
 * functions. The last tests cover which engine's input is read when two engines are nested, and
 * what is read when there is no InputSystem.
 */
#include <gtest/gtest.h>

#include "engine/EngineFixture.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"

using namespace testing_support;
using engine::Input::getTouch;
using engine::Key;
using engine::TouchPhase;
using engine::Vec2;

namespace {

class InputTest : public EngineTest {
protected:
    engine::InputSystem input{eng()};

    // Looks a touch up by finger id, because its index depends on which other touches are down. An
    // unknown id is recorded as a failure and gives Canceled, a phase no test here expects.
    TouchPhase phaseOf(int fingerId) {
        for (int i = 0; i < engine::Input::touchCount(); ++i)
            if (getTouch(i).fingerId == fingerId) return getTouch(i).phase;
        ADD_FAILURE() << "no touch " << fingerId;
        return TouchPhase::Canceled;
    }
};

TEST_F(InputTest, TouchMovedAcrossFramesReadsMovedAndDrivesThePointerAxes) {
    namespace In = engine::Input;
    In::injectTouchDown(0, {100, 200});
    frames(1);
    ASSERT_EQ(In::touchCount(), 1);
    EXPECT_EQ(getTouch(0).phase, TouchPhase::Began);
    EXPECT_TRUE(In::getMouseButtonDown(0));
    EXPECT_FLOAT_EQ(In::getAxis("Mouse X"), 0.0f) << "a press is not a movement";

    In::injectTouchMove(0, {110, 190});
    // Both moves fall into one frame and are merged: from (100, 200) to (130, 180) the delta is
    // (30, -20), which at a tenth per pixel gives 3 and, with y flipped, 2 on the axes.
    In::injectTouchMove(0, {130, 180});
    frames(1);
    EXPECT_EQ(getTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(getTouch(0).deltaPosition, Vec2(30, -20));
    EXPECT_EQ(getTouch(0).position, Vec2(130, 180));
    EXPECT_FLOAT_EQ(In::getAxis("Mouse X"), 3.0f);
    EXPECT_FLOAT_EQ(In::getAxis("Mouse Y"), 2.0f) << "the axis grows upward, screen y downward";
    EXPECT_EQ(In::mousePosition(), Vec2(130, 180));

    // Still: no events, and a move to where it already is.
    frames(1);
    EXPECT_EQ(getTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(getTouch(0).deltaPosition, Vec2(0, 0));
    EXPECT_FLOAT_EQ(In::getAxis("Mouse X"), 0.0f);
    In::injectTouchMove(0, {130, 180});
    frames(1);
    EXPECT_EQ(getTouch(0).phase, TouchPhase::Stationary);
    EXPECT_TRUE(In::getMouseButton(0));

    In::injectTouchUp(0, {130, 180});
    // A released touch stays readable for one frame as Ended and is gone in the next.
    frames(1);
    EXPECT_EQ(getTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(In::getMouseButtonUp(0));
    EXPECT_FALSE(In::getMouseButton(0));
    frames(1);
    EXPECT_EQ(In::touchCount(), 0);
}

TEST_F(InputTest, PressAndReleaseInOneFrameAreSeenOnTwoFrames) {
    namespace In = engine::Input;
    In::injectTouchDown(3, {5, 5});
    // The release waits for the second frame; handled together with the press, it would hide the
    // tap from code that polls once per frame.
    In::injectTouchUp(3, {5, 5});
    In::injectKey(Key::Space, true);
    In::injectKey(Key::Space, false);
    frames(1);
    EXPECT_EQ(phaseOf(3), TouchPhase::Began);
    EXPECT_TRUE(In::getKeyDown(Key::Space));
    EXPECT_TRUE(In::getKey(Key::Space));
    frames(1);
    EXPECT_EQ(phaseOf(3), TouchPhase::Ended);
    EXPECT_TRUE(In::getKeyUp(Key::Space));
    EXPECT_FALSE(In::getKey(Key::Space));
    frames(1);
    EXPECT_EQ(In::touchCount(), 0);
    EXPECT_FALSE(In::getKeyUp(Key::Space));
}

TEST_F(InputTest, TouchesAreOrderedByIdAndKeysGiveEdgesOnce) {
    namespace In = engine::Input;
    // Finger 2 goes down first, yet finger 0 is read first.
    In::injectTouchDown(2, {1, 1});
    In::injectTouchDown(0, {2, 2});
    In::injectKey(Key::Right, true);
    frames(1);
    ASSERT_EQ(In::touchCount(), 2);
    EXPECT_EQ(getTouch(0).fingerId, 0);
    EXPECT_EQ(getTouch(1).fingerId, 2);
    EXPECT_TRUE(In::getKeyDown(Key::Right));
    EXPECT_FLOAT_EQ(In::getAxis("Horizontal"), 1.0f);
    EXPECT_GT(In::acceleration().x, 0.4f) << "the keyboard tilts the stand-in accelerometer";
    frames(1);
    EXPECT_FALSE(In::getKeyDown(Key::Right));
    EXPECT_TRUE(In::getKey(Key::Right));
    EXPECT_EQ(phaseOf(2), TouchPhase::Stationary);
}

TEST_F(InputTest, EveryEngineStartsFromCleanInput) {
    namespace In = engine::Input;
    In::injectTouchDown(0, {1, 1});
    In::injectKey(Key::Up, true);
    In::setWindowSize(640, 480);
    frames(1);
    ASSERT_EQ(In::touchCount(), 1);
    {
        // A second engine runs nested, as tests may make them.
        engine::EngineConfig config;
        // The nested engine gets its own fixed step clock, so its frame does not depend on real
        // time.
        config.clockSource = std::make_unique<engine::FixedStepClockSource>(kFrame);
        engine::Engine other(std::move(config));
        engine::InputSystem otherInput(other);
        // While the second engine is current, the reads show its untouched input and default
        // window size, not the touch, key and 640 by 480 set on the first.
        other.runFrames(1);
        EXPECT_EQ(In::touchCount(), 0);
        EXPECT_FALSE(In::getKey(Key::Up));
        EXPECT_EQ(In::windowSize(), glm::ivec2(1280, 720));
    }
    EXPECT_EQ(In::touchCount(), 1) << "the first engine's input is back when it is current again";
    EXPECT_EQ(In::windowSize(), glm::ivec2(640, 480));
}

// Uses no fixture, so there is an engine but no InputSystem. Reads must still give defaults, with
// gravity along negative z.
TEST(InputWithoutSystemTest, ReadsAreNeutral) {
    engine::Engine engine;
    EXPECT_EQ(engine::Input::touchCount(), 0);
    EXPECT_FALSE(engine::Input::getKey(Key::Up));
    EXPECT_EQ(engine::Input::windowSize(), glm::ivec2(1280, 720));
    EXPECT_EQ(engine::Input::acceleration(), engine::Vec3(0, 0, -1));
}

}  // namespace
