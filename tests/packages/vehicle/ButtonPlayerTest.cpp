// The player model's hands: what it presses is what a person on the phone's buttons can press.

#include <cmath>

#include "vehicle/ButtonPlayer.h"
#include "TruckFixture.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

using testing_support::TruckTest;
using vehicle::ButtonPlayer;

namespace {

ButtonPlayer::Intent steering(float steer, float wanted = 10.0f) {
    ButtonPlayer::Intent intent;
    intent.smooth.steer = steer;
    intent.smooth.throttle = wanted > 0.0f ? 1.0f : 0.0f;
    intent.wheelDegrees = steer * 30.0f;
    intent.wantedSpeed = wanted;
    return intent;
}

TEST_F(TruckTest, ThePlayerModelReactsLateAndPressesWholeButtonsForATenthOfASecondOrMore) {
    auto& truck = makeTruck();
    seconds(1);
    ButtonPlayer player({0.25, 0.1});
    const double frame = 1.0 / 60.0;
    double now = 0.0;
    // A smooth driver that turns hard right from the first moment, with the gas.
    double firstPress = -1.0;
    for (; now < 1.0; now += frame) {
        const vehicle::DriverInput in = player.press(steering(1.0f), truck, now);
        EXPECT_TRUE(in.digitalSteer);
        if (in.steer > 0.0f && firstPress < 0.0) firstPress = now;
        truck.setScriptedInput(in);
        frames(1);
    }
    EXPECT_GE(firstPress, 0.25 - 1e-9) << "nothing is pressed before the reaction time";
    EXPECT_LT(firstPress, 0.25 + 2 * frame);

    // A smooth driver that changes its mind every frame: the buttons still go down and up no faster
    // than a person's thumb, one steering button at a time, each all or nothing.
    double steerChangedAt = now, pedalChangedAt = now;
    vehicle::DriverInput last = player.press(steering(-1.0f), truck, now);
    int changes = 0;
    for (int i = 0; i < 180; ++i) {
        now += frame;
        const vehicle::DriverInput in = player.press(steering(i % 2 ? 1.0f : -1.0f, i % 3 ? 12.0f : 0.0f), truck, now);
        for (float axis : {in.steer, in.throttle, in.brake}) EXPECT_TRUE(axis == 0.0f || std::abs(axis) == 1.0f);
        EXPECT_FALSE(in.throttle > 0.0f && in.brake > 0.0f) << "one thumb on gas and brake";
        if (in.steer != last.steer) {
            EXPECT_TRUE(last.steer == 0.0f || in.steer == 0.0f) << "from Left to Right in one frame at " << now;
            EXPECT_GE(now - steerChangedAt, 0.1 - 1e-9) << "a steering press or gap under 0.1 s at " << now;
            steerChangedAt = now;
            ++changes;
        }
        if (in.throttle != last.throttle || in.brake != last.brake) {
            EXPECT_GE(now - pedalChangedAt, 0.1 - 1e-9) << "a pedal press or gap under 0.1 s at " << now;
            pedalChangedAt = now;
        }
        last = in;
        truck.setScriptedInput(in);
        frames(1);
    }
    EXPECT_GT(changes, 3) << "it still steers";
}

TEST_F(TruckTest, ThePlayerModelHeldUpOnTheGasBacksOffAndDrivesOn) {
    // A wall across the way, a few metres ahead.
    engine::GameObject& wall = world().createObject("wall");
    wall.transform().setPosition({0, 1.0f, 6.0f});
    wall.addComponent<engine::BoxCollider>().setSize({20, 2, 1});
    auto& truck = makeTruck();
    seconds(1);
    ButtonPlayer player;
    double now = 0.0;
    bool reversed = false, pressedOnAfter = false;
    for (int i = 0; i < 8 * 60; ++i, now += 1.0 / 60.0) {
        const vehicle::DriverInput in = player.press(steering(0.3f, 10.0f), truck, now);
        reversed = reversed || truck.forwardSpeed() < -0.5f;
        pressedOnAfter = pressedOnAfter || (reversed && in.throttle > 0.0f);
        truck.setScriptedInput(in);
        frames(1);
    }
    EXPECT_TRUE(reversed) << "stuck against the wall on the gas, it never backed off";
    EXPECT_TRUE(pressedOnAfter) << "having backed off, it never went for the gas again";
}

}  // namespace
