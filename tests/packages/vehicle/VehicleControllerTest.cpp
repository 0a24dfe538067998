/*
 * Drives a simulated truck through whole manoeuvres and checks speed, heading, position and
 * posture against loose bounds rather than exact values. Most cases let the truck settle for a
 * second, set a scripted input that stays in force until it is replaced, step time, then measure.
 * The autopilot case steers from a path instead, and the last case needs no truck, only the touch
 * controls.
 */
#include "MobileControls.h"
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
    // Going through turned makes a heading of 359 count as -1, not as 359 off course.
    EXPECT_NEAR(turned(0, heading(truck)), 0.0f, 2.0f) << "straight on";
    EXPECT_GT(truck.transform().position().z, 20.0f);

    truck.setScriptedInput(brakes());
    int framesToStop = 0;
    // The 600 frame cap ends the loop after 10 s if the truck never slows, so a failure shows up
    // in the check below instead of as a hang.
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
    // Kept as the reference for the left turn: going from 60 to 45 gives -15, which passes the -10
    // limit.
    const float h = heading(truck);
    EXPECT_GT(h, 20.0f);
    EXPECT_LT(h, 180.0f);
    EXPECT_GT(truck.transform().position().x, 1.0f);
    truck.setScriptedInput(gas(0.5f, -1.0f));
    seconds(1);
    EXPECT_LT(turned(h, heading(truck)), -10.0f) << "and left turns back";
}

TEST_F(TruckTest, WithTheControlSwitchOffItTakesNoInputAndDragTwoBringsItToRest) {
    auto& truck = makeTruck();
    seconds(1);
    truck.setControlEnabled(false);
    truck.setScriptedInput(gas());
    seconds(2);
    EXPECT_NEAR(truck.forwardSpeed(), 0.0f, 0.2f) << "no throttle reaches the wheels";

    // The gas set while the switch was off is still in place, so switching on is enough to get the
    // truck moving.
    truck.setControlEnabled(true);
    seconds(3);
    // Asserted, not expected: coming to rest proves nothing unless the truck was moving fast
    // first.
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
    // The tilt lifts the far end, and 12 * sin(11°) gives the 2.3 m of rise along the driving
    // direction.
    ramp.transform().setEulerAngles({-11, 0, 0});
    ramp.addComponent<engine::BoxCollider>().setSize({8, 1, 12});
    auto& truck = makeTruck();
    // Settling before the loop keeps the drop from the spawn height out of both highest and flew.
    seconds(1);
    truck.setScriptedInput(gas());
    float highest = 0;
    bool flew = false;
    for (int i = 0; i < 6 * 60; ++i) {
        frames(1);
        highest = std::max(highest, truck.transform().position().y);
        // Latches on the first frame with no wheel down, since by the end of the run the truck is
        // back on the ground.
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
    // 41 points, 3 m apart in z, up to z = 120. The sine reaches 6 radians there, just short of a
    // full period, so the path swings about 12 m to each side.
    for (int i = 0; i <= 40; ++i) {
        const float z = i * 3.0f;
        path.push_back({{12.0f * std::sin(z / 20.0f), 0, z}, 10.0f});
    }
    seconds(1);
    pilot.engage(path);
    float worst = 0;
    // Gives up after 40 s of simulated time, leaving the arrived check to report it.
    for (int i = 0; i < 40 * 60 && !pilot.arrived(); ++i) {
        frames(1);
        // The first second is left out, so only the error once the truck is under way counts.
        if (i > 60) worst = std::max(worst, pilot.lateralError());
    }
    EXPECT_TRUE(pilot.arrived());
    EXPECT_LT(worst, 2.0f);
}

TEST_F(TruckTest, ASchemeNumberOutsideZeroToThreeChangesNothing) {
    engine::GameObject& holder = world().createObject("controls");
    auto& controls = holder.addComponent<vehicle::MobileControls>();
    for (int i = 0; i < 4; ++i) controls.schemeRoots[i] = &world().createObject("scheme", &holder);
    // Each number differs from the one before, so every step is a real switch. The order ends on
    // 1, which the next loop relies on as the scheme that must survive.
    for (int number : {2, 3, 0, 1}) {
        controls.selectScheme(number);
        EXPECT_EQ(controls.scheme(), number);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(controls.schemeRoots[i]->activeSelf(), i == number);
    }
    // -1 and 4 sit just outside the range, and 99 is far beyond it.
    for (int number : {-1, 4, 99}) {
        controls.selectScheme(number);
        EXPECT_EQ(controls.scheme(), 1);
        EXPECT_TRUE(controls.schemeRoots[1]->activeSelf());
    }
    controls.selectScheme(0);
    controls.setPedal(vehicle::MobileControls::Gas, true);
    controls.setPedal(vehicle::MobileControls::SteerLeft, true);
    EXPECT_EQ(vehicle::MobileControls::currentInput().throttle, 1.0f);
    // Gas and steering are held together, so this also shows that one pedal does not cancel the
    // other.
    EXPECT_EQ(vehicle::MobileControls::currentInput().steer, -1.0f);
}

}  // namespace
