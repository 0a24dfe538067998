/*
 * Checks how SDL events become engine input. The fixture's helpers build a single SDL_Event and
 * hand it to handleSdlEvent, and the effect is read through engine::Input after the next frame.
 * Keyboard, mouse and fingers end up in the same key and touch state, so the tests also cover
 * duplicates: events SDL makes up from another device, and keys held by two sources at once.
 */
#include <gtest/gtest.h>

#include "engine/EngineFixture.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "input/SdlInput.h"

using namespace testing_support;
using engine::Key;
using engine::TouchPhase;
using engine::Vec2;
namespace In = engine::Input;

namespace {

class SdlInputTest : public EngineTest {
protected:
    engine::InputSystem input{eng()};

    // Works with scancodes, which name the place of a key on the keyboard and not the letter its
    // layout prints there.
    static void key(SDL_Scancode code, bool down, bool repeat = false) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.keysym.scancode = code;
        e.key.repeat = repeat;
        engine::handleSdlEvent(e);
    }
    // `which` names the mouse; SDL puts SDL_TOUCH_MOUSEID there for events it makes from a finger.
    static void mouseButton(Uint8 button, bool down, int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        e.button.button = button;
        e.button.which = which;
        e.button.x = x;
        e.button.y = y;
        engine::handleSdlEvent(e);
    }
    static void mouseMove(int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.which = which;
        e.motion.x = x;
        e.motion.y = y;
        engine::handleSdlEvent(e);
    }
    // SDL gives finger positions as fractions of the window, from 0 to 1, not in pixels.
    static void finger(Uint32 type, SDL_FingerID id, float x, float y, SDL_TouchID device = 1) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = device;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        engine::handleSdlEvent(e);
    }
};

TEST_F(SdlInputTest, KeysMapFromPhysicalKeysAndEverySourceHoldsItsOwn) {
    key(SDL_SCANCODE_W, true);
    key(SDL_SCANCODE_KP_ENTER, true);
    frames(1);
    EXPECT_TRUE(In::getKeyDown(Key::W));
    EXPECT_TRUE(In::getKey(Key::Enter));
    EXPECT_FLOAT_EQ(In::getAxis("Vertical"), 1.0f);
    key(SDL_SCANCODE_W, true, true);  // the keyboard repeating is not a new press
    frames(1);
    EXPECT_FALSE(In::getKeyDown(Key::W));

    // The script holds Up too; the keyboard letting go of Up does not release it.
    key(SDL_SCANCODE_UP, true);
    In::injectKey(Key::Up, true);
    frames(1);
    key(SDL_SCANCODE_UP, false);
    frames(1);
    EXPECT_TRUE(In::getKey(Key::Up));
    EXPECT_FALSE(In::getKeyUp(Key::Up));
    // The script was the last holder of Up, so only now does the key read as released.
    In::injectKey(Key::Up, false);
    frames(1);
    EXPECT_TRUE(In::getKeyUp(Key::Up));
}

TEST_F(SdlInputTest, TheLeftMouseButtonIsTouchZero) {
    // Moving the mouse with no button down must not create a touch.
    mouseMove(10, 10);
    frames(1);
    EXPECT_EQ(In::touchCount(), 0);
    mouseButton(SDL_BUTTON_LEFT, true, 100, 50);
    frames(1);
    ASSERT_EQ(In::touchCount(), 1);
    EXPECT_EQ(In::getTouch(0).fingerId, 0);
    EXPECT_EQ(In::getTouch(0).position, Vec2(100, 50));
    mouseMove(110, 40);
    mouseMove(500, 500, SDL_TOUCH_MOUSEID);  // made up by SDL from a finger: the finger speaks for itself
    mouseButton(SDL_BUTTON_RIGHT, true, 110, 40);
    frames(1);
    EXPECT_EQ(In::getTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(In::getTouch(0).position, Vec2(110, 40));
    // From x = 100 to 110 is 10 pixels, or 1.0 on the axis. Had the made-up move to (500, 500)
    // counted, this would be far larger.
    EXPECT_FLOAT_EQ(In::getAxis("Mouse X"), 1.0f);
    EXPECT_TRUE(In::getMouseButtonDown(1));
    EXPECT_TRUE(In::getMouseButton(0));
    mouseButton(SDL_BUTTON_LEFT, false, 110, 40);
    frames(1);
    EXPECT_EQ(In::getTouch(0).phase, TouchPhase::Ended);
}

TEST_F(SdlInputTest, FingersAreTouchesInWindowPixels) {
    In::setWindowSize(640, 480);
    finger(SDL_FINGERDOWN, 77, 0.5f, 0.25f);
    // SDL's finger ids can be any number; the engine hands out small ones, so 77 becomes 0 and 78
    // becomes 1.
    finger(SDL_FINGERDOWN, 78, 0.1f, 0.1f);
    finger(SDL_FINGERDOWN, 5, 0.9f, 0.9f, SDL_MOUSE_TOUCHID);  // made up from the mouse
    frames(1);
    ASSERT_EQ(In::touchCount(), 2);
    EXPECT_EQ(In::getTouch(0).fingerId, 0);
    // Half of 640 is 320 and a quarter of 480 is 120.
    EXPECT_EQ(In::getTouch(0).position, Vec2(320, 120));
    EXPECT_EQ(In::getTouch(1).fingerId, 1);
    finger(SDL_FINGERUP, 77, 0.5f, 0.25f);
    finger(SDL_FINGERMOTION, 78, 0.2f, 0.1f);
    frames(1);
    EXPECT_EQ(In::getTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(In::getTouch(1).phase, TouchPhase::Moved);
    // A tenth of the window's width of 640 is 64 pixels.
    EXPECT_EQ(In::getTouch(1).deltaPosition, Vec2(64, 0));
    // The freed id goes to the next finger.
    finger(SDL_FINGERDOWN, 79, 0.0f, 0.0f);
    frames(1);
    // Finger 77 was seen as Ended in the frame before, so id 0 is free again, while finger 78
    // keeps id 1.
    EXPECT_EQ(In::getTouch(0).fingerId, 0);
    EXPECT_EQ(In::getTouch(0).phase, TouchPhase::Began);
}

TEST_F(SdlInputTest, LosingTheFocusLetsGoOfEverything) {
    key(SDL_SCANCODE_D, true);
    finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f);
    frames(1);
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    // No key-up or finger-up event is sent here. The handler itself has to release what is held,
    // or D would stay down after the window lost the focus.
    engine::handleSdlEvent(e);
    frames(1);
    EXPECT_TRUE(In::getKeyUp(Key::D));
    EXPECT_EQ(In::getTouch(0).phase, TouchPhase::Ended);
    frames(1);
    EXPECT_EQ(In::touchCount(), 0);
    EXPECT_FLOAT_EQ(In::getAxis("Horizontal"), 0.0f);
}

}  // namespace
