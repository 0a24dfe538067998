/*
 * Drives a truck through the simulated physics world and checks what comes out: speed, heading,
 * height, wheel contact and uprightness. A test makes its truck through the fixture, lets it
 * settle, sets a scripted input and then steps time, 60 frames to the second; the input stays in
 * force until another replaces it. The autopilot test hands the driving to a path follower
 * instead. The on-screen control tests need no truck: they press pedals or turn the wheel on a
 * component and read the result back through the static currentInput.
 */
#include <algorithm>

#include "vehicle/MobileControls.h"
#include "TruckFixture.h"
#include "engine/core/GameObject.h"

using testing_support::TruckTest;
using vehicle::DriverInput;

namespace {

// Heading change in (-180, 180].
float turned(float from, float to) { return engine::normalizeDegrees(to - from + 180.0f) - 180.0f; }

DriverInput gas(float throttle = 1.0f, float steer = 0.0f) {
    DriverInput in;
    in.throttle = throttle;
    in.steer = steer;
    return in;
}

DriverInput brakes() {
    DriverInput in;
    in.brake = 1.0f;
    return in;
}

TEST_F(TruckTest, FromRestItReachesSpeedThenBrakesToAStop) {
    auto& truck = makeTruck();
    seconds(1);  // settle on the suspension
    EXPECT_EQ(truck.wheelsOnGround(), 4);
    truck.setScriptedInput(gas());
    seconds(4);
    EXPECT_GT(truck.forwardSpeed(), 12.0f);
    EXPECT_LE(truck.forwardSpeed(), truck.tuning().topSpeed + 0.5f);
    // Measured through turned so that a drift to the left counts as a small negative angle: a
    // heading of 359 gives -1, not 359.
    EXPECT_NEAR(turned(0, heading(truck)), 0.0f, 2.0f) << "straight on";
    EXPECT_GT(truck.transform().position().z, 20.0f);

    truck.setScriptedInput(brakes());
    // The loop ends at 0.5 m/s, before the held brake can start to reverse. The 600-frame cap
    // makes a truck that won't stop fail the check below instead of hanging the test.
    int framesToStop = 0;
    while (truck.forwardSpeed() > 0.5f && framesToStop < 600) {
        frames(1);
        ++framesToStop;
    }
    EXPECT_LT(framesToStop, 3 * 60) << "stops within 3 s";
    EXPECT_GT(uprightness(truck), 0.95f);
    // Held on, the brake reverses.
    seconds(2);
    EXPECT_LT(truck.forwardSpeed(), -2.0f);
    EXPECT_GE(truck.forwardSpeed(), -truck.tuning().reverseSpeed - 0.5f);
}

TEST_F(TruckTest, SteeringRightTurnsTowardPlusX) {
    auto& truck = makeTruck();
    seconds(1);
    truck.setScriptedInput(gas(0.5f, 1.0f));
    seconds(2);
    const float h = heading(truck);
    EXPECT_GT(h, 20.0f);
    EXPECT_LT(h, 180.0f);
    EXPECT_GT(truck.transform().position().x, 1.0f);
    truck.setScriptedInput(gas(0.5f, -1.0f));
    seconds(1);
    EXPECT_LT(turned(h, heading(truck)), -10.0f) << "and left turns back";
}

// Throttle that holds `speed`, with a steer from a button or an analogue source.
DriverInput holding(const vehicle::VehicleController& truck, float speed, float steer, bool button) {
    // Proportional throttle, 0.8 for each m/s short of the target: at 10.6 m/s with a target of
    // 11.1 it gives 0.4, and from 1.25 m/s short it is full. Above the target it is 0, so the
    // truck coasts and is not braked. It depends on the current speed, so callers rebuild it every
    // frame.
    DriverInput in = gas(std::clamp((speed - truck.forwardSpeed()) * 0.8f, 0.0f, 1.0f), steer);
    in.digitalSteer = button;
    return in;
}

TEST_F(TruckTest, AButtonTapNudgesTheLineAndAHeldButtonTakesABend) {
    struct Case {
        float speed;     // m/s
        double pressed;  // s of Right, then a second straight on
        bool button;
        float least, most;  // degrees turned
    };
    // The two 0.3 s rows at 11.1 m/s differ only in the source, and their ranges, 2 to 10 and 12
    // to 60 degrees, don't overlap. Treating a button like a stick, or the reverse, therefore
    // fails one of them.
    const Case cases[] = {
        {11.1f, 0.1, true, 0.1f, 1.5f},  // 40 km/h: a tap corrects the line
        {11.1f, 0.3, true, 2.0f, 10.0f},
        {11.1f, 3.0, true, 60.0f, 150.0f},  // held, it takes a bend
        {3.0f, 1.0, true, 25.0f, 90.0f},    // at walking pace it turns on the spot's worth of a pad
        {11.1f, 0.3, false, 12.0f, 60.0f},  // a stick pushed as long turns as sharply as it always did
    };
    for (const Case& c : cases) {
        auto& truck = makeTruck();
        // Six seconds straight on bring the truck to the case's speed before the heading is taken.
        for (int i = 0; i < 6 * 60; ++i) {
            truck.setScriptedInput(holding(truck, c.speed, 0.0f, c.button));
            frames(1);
        }
        const float before = heading(truck);
        // Rounded to whole frames: 0.1 s is 6 frames, 0.3 s is 18.
        for (int i = 0; i < std::lround(c.pressed * 60); ++i) {
            truck.setScriptedInput(holding(truck, c.speed, 1.0f, c.button));
            frames(1);
        }
        // The heading is read only after this second, so any turning that carries on after the
        // release counts too.
        for (int i = 0; i < 60; ++i) {
            truck.setScriptedInput(holding(truck, c.speed, 0.0f, c.button));
            frames(1);
        }
        // Turns must stay under 180 degrees to be told apart here; one of 200 would read as -160.
        const float turn = turned(before, heading(truck));
        EXPECT_GE(turn, c.least) << c.speed << " m/s, " << c.pressed << " s, button " << c.button;
        EXPECT_LE(turn, c.most) << c.speed << " m/s, " << c.pressed << " s, button " << c.button;
        EXPECT_GT(uprightness(truck), 0.95f);
        // The next case makes its truck at the same default place, so this one has to be gone
        // first. The reference is not used after this.
        world().destroy(truck.gameObject());
        frames(1);
    }
}

TEST_F(TruckTest, WithTheControlSwitchOffItTakesNoInputAndDragTwoBringsItToRest) {
    auto& truck = makeTruck();
    seconds(1);
    truck.setControlEnabled(false);
    truck.setScriptedInput(gas());
    seconds(2);
    EXPECT_NEAR(truck.forwardSpeed(), 0.0f, 0.2f) << "no throttle reaches the wheels";

    // No new input is set: the full throttle given while control was off takes effect now.
    truck.setControlEnabled(true);
    seconds(3);
    // Without real speed here, the final check would pass for a truck that never moved.
    ASSERT_GT(truck.forwardSpeed(), 10.0f);
    truck.setControlEnabled(false);
    truck.getComponent<engine::RigidBody>()->setDrag(2.0f);
    seconds(4);
    EXPECT_LT(std::abs(truck.forwardSpeed()), 0.5f);
}

TEST_F(TruckTest, ADropFromThreeMetresLandsUprightOnItsWheels) {
    auto& truck = makeTruck({0, 3.5f, 0});
    seconds(3);
    EXPECT_EQ(truck.wheelsOnGround(), 4);
    EXPECT_GT(uprightness(truck), 0.97f);
    EXPECT_LT(std::abs(truck.getComponent<engine::RigidBody>()->velocity().y), 0.2f) << "settled, not bouncing";
    EXPECT_LT(truck.transform().position().y, 1.0f);
}

TEST_F(TruckTest, ARampJumpLandsUpright) {
    // A 12 m ramp rising to 2.3 m, then flat ground.
    engine::GameObject& ramp = world().createObject("ramp");
    ramp.transform().setPosition({0, 1.0f, 30});
    // The negative pitch lifts the far, +z end: 12 m at 11 degrees rises about 2.3 m. The ramp
    // covers roughly z 24 to 36.
    ramp.transform().setEulerAngles({-11, 0, 0});
    ramp.addComponent<engine::BoxCollider>().setSize({8, 1, 12});
    auto& truck = makeTruck();
    // Settling first keeps the drop at the start from counting as flight in the loop below.
    seconds(1);
    truck.setScriptedInput(gas());
    float highest = 0;
    bool flew = false;
    for (int i = 0; i < 6 * 60; ++i) {
        frames(1);
        highest = std::max(highest, truck.transform().position().y);
        // Latches, because the airborne frames are long over when the checks run.
        flew = flew || truck.wheelsOnGround() == 0;
    }
    EXPECT_TRUE(flew);
    EXPECT_GT(highest, 2.0f);
    EXPECT_GT(truck.transform().position().z, 60.0f);
    EXPECT_GT(uprightness(truck), 0.95f);
    EXPECT_EQ(truck.wheelsOnGround(), 4);
}

TEST_F(TruckTest, TheAutopilotFollowsAnSShapedPathToItsEnd) {
    auto& truck = makeTruck();
    auto& pilot = truck.gameObject().addComponent<vehicle::Autopilot>();
    std::vector<vehicle::GuidePoint> path;
    // 41 points, 3 m apart in z, up to z = 120. The sine's argument ends at 6, just short of a
    // full period, so the path swings to x = 12 near z = 31 and to -12 near z = 94.
    for (int i = 0; i <= 40; ++i) {
        const float z = i * 3.0f;
        path.push_back({{12.0f * std::sin(z / 20.0f), 0, z}, 10.0f});
    }
    seconds(1);
    pilot.engage(path);
    float worst = 0;
    for (int i = 0; i < 40 * 60 && !pilot.arrived(); ++i) {
        frames(1);
        // The first second is left out, while the truck is still pulling away.
        if (i > 60) worst = std::max(worst, pilot.lateralError());
    }
    EXPECT_TRUE(pilot.arrived());
    EXPECT_LT(worst, 2.0f);
}

TEST_F(TruckTest, TheOnScreenArrowsSteerAsButtonsAndTheWheelAsAnalogue) {
    engine::GameObject& holder = world().createObject("controls");
    auto& controls = holder.addComponent<vehicle::MobileControls>();
    frames(1);
    controls.selectScheme(0);
    controls.setPedal(vehicle::MobileControls::SteerLeft, true);
    EXPECT_EQ(vehicle::MobileControls::currentInput().steer, -1.0f);
    EXPECT_TRUE(vehicle::MobileControls::currentInput().digitalSteer);
    // The left arrow is never released, yet under this scheme the wheel's value alone must come
    // through.
    controls.selectScheme(2);
    controls.setWheel(0.4f);
    EXPECT_NEAR(vehicle::MobileControls::currentInput().steer, 0.4f, 1e-6f);
    EXPECT_FALSE(vehicle::MobileControls::currentInput().digitalSteer);
}

TEST_F(TruckTest, ASchemeNumberOutsideZeroToThreeChangesNothing) {
    engine::GameObject& holder = world().createObject("controls");
    auto& controls = holder.addComponent<vehicle::MobileControls>();
    for (int i = 0; i < 4; ++i) controls.schemeRoots[i] = &world().createObject("scheme", &holder);
    // Ends on 1 rather than 0, so that a rejected number falling back to the first scheme would
    // show in the next loop.
    for (int number : {2, 3, 0, 1}) {
        controls.selectScheme(number);
        EXPECT_EQ(controls.scheme(), number);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(controls.schemeRoots[i]->activeSelf(), i == number);
    }
    for (int number : {-1, 4, 99}) {
        controls.selectScheme(number);
        EXPECT_EQ(controls.scheme(), 1);
        EXPECT_TRUE(controls.schemeRoots[1]->activeSelf());
    }
    // After the rejected numbers a valid one must still work, with two pedals held at once both
    // reaching the input.
    controls.selectScheme(0);
    controls.setPedal(vehicle::MobileControls::Gas, true);
    controls.setPedal(vehicle::MobileControls::SteerLeft, true);
    EXPECT_EQ(vehicle::MobileControls::currentInput().throttle, 1.0f);
    EXPECT_EQ(vehicle::MobileControls::currentInput().steer, -1.0f);
}

}  // namespace
