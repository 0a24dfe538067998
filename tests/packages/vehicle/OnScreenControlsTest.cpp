// The on-screen steering that is not a button: a wheel the thumb turns round its centre, and tilt
// measured from how the phone was held when the run began.

#include <gtest/gtest.h>

#include "vehicle/MobileControls.h"
#include "vehicle/TouchControl.h"
#include "engine/EngineFixture.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiSystem.h"

namespace {

using engine::Vec2;
using engine::ui::Place;

class OnScreenControlsTest : public testing_support::EngineTest {
protected:
    OnScreenControlsTest() {
        engine::GameObject& canvas = engine::ui::createCanvas(world(), "Canvas");
        engine::GameObject& panel = engine::ui::createElement(canvas, "controls", Place::fill()).gameObject();
        controls = &panel.addComponent<vehicle::MobileControls>();
        for (int i = 0; i < 4; ++i) controls->schemeRoots[i] = &engine::ui::createElement(panel, "scheme", Place::fill()).gameObject();
        // A 200 px wheel centred at (640, 360) in the window.
        wheel = &engine::ui::createImage(*controls->schemeRoots[2], "wheel", Place::centered({200, 200}), {1, 1, 1, 1}, 100)
                     .gameObject()
                     .addComponent<vehicle::TouchControl>(vehicle::TouchControl::Kind::Wheel);
        frames(1);
    }
    // The finger from the wheel's top round to `degrees` clockwise, in small steps, on the rim.
    void turnTo(float degrees) {
        const int steps = 12;
        for (int i = 1; i <= steps; ++i) {
            const float a = glm::radians(degrees * static_cast<float>(i) / steps);
            engine::Input::injectTouchMove(0, centre + Vec2(std::sin(a), -std::cos(a)) * 80.0f);
            frames(1);
        }
    }
    float steer() const { return vehicle::MobileControls::currentInput().steer; }

    engine::InputSystem input{eng()};
    engine::ui::UiSystem ui{eng()};
    vehicle::MobileControls* controls = nullptr;
    vehicle::TouchControl* wheel = nullptr;
    const Vec2 centre{640, 360};
};

TEST_F(OnScreenControlsTest, TheWheelSteersByHowFarTheThumbTurnsItAndSpringsBack) {
    controls->selectScheme(2);
    frames(1);
    engine::Input::injectTouchDown(0, centre + Vec2(0, -80));
    frames(1);
    EXPECT_EQ(steer(), 0.0f) << "grabbing the wheel does not turn it";
    turnTo(55.0f);
    EXPECT_NEAR(wheel->wheelDegrees(), 55.0f, 1.0f);
    EXPECT_NEAR(steer(), 0.5f, 0.02f) << "a turn of half the lock steers half right";
    turnTo(-200.0f);  // back past straight and on, further than the lock
    EXPECT_NEAR(steer(), -1.0f, 1e-4) << "held at full lock left";
    engine::Input::injectTouchUp(0, centre + Vec2(-80, 0));
    frames(2);
    EXPECT_EQ(steer(), 0.0f) << "let go, the wheel is straight again";
}

TEST_F(OnScreenControlsTest, TiltIsMeasuredFromHowThePhoneWasHeldWhenTheSchemeWasChosen) {
    // Held tipped 10 degrees to the right when the run starts: that is straight ahead.
    const auto gravityAt = [](float degrees) {
        const float a = glm::radians(degrees);
        return engine::Vec3(std::sin(a), std::cos(a), 0.0f) * 9.81f;
    };
    engine::Input::injectAcceleration(gravityAt(10.0f));
    frames(1);
    controls->selectScheme(1);
    EXPECT_NEAR(steer(), 0.0f, 1e-3);
    engine::Input::injectAcceleration(gravityAt(22.5f));
    frames(1);
    EXPECT_NEAR(steer(), 0.5f, 0.02f) << "12.5 degrees further is half of the 25 degrees for full lock";
}

}  // namespace
