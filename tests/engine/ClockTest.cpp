/*
 * Checks how the engine's clock turns time from a source into real time, scaled game time and a
 * number of fixed steps. Each test calls beginFrame once to set the starting point, then moves
 * time on, calls beginFrame again and reads the results of that frame.
 */
#include <gtest/gtest.h>

#include "engine/core/Clock.h"

namespace {

// A source the test moves by hand.
class ManualSource : public engine::ClockSource {
public:
    // Starts away from zero to show that realtime counts from the first frame, not from the
    // source's own origin.
    double now = 100.0;
    double frameTime() override { return now; }
};

TEST(ClockTest, GameTimeIsRealTimeTimesTheScaleAndFramesAreCapped) {
    auto source = std::make_unique<ManualSource>();
    // Moving the unique_ptr leaves the source where it is, so this reference stays good as long as
    // the clock lives.
    ManualSource& s = *source;
    engine::Clock clock(std::move(source));
    clock.beginFrame();
    EXPECT_EQ(clock.realtime(), 0.0);
    s.now += 0.5;
    clock.setTimeScale(0.5);
    clock.beginFrame();
    EXPECT_DOUBLE_EQ(clock.realtime(), 0.5);
    // A half-second stall counts as one capped frame.
    EXPECT_DOUBLE_EQ(clock.unscaledDeltaTime(), engine::Clock::kMaximumDeltaTime);
    EXPECT_DOUBLE_EQ(clock.deltaTime(), clock.unscaledDeltaTime() * 0.5);
    // At half scale, 20 steps of 1/120 s are 1/6 s of game time, so the capped frame is about 1/3
    // s of real time.
    EXPECT_EQ(clock.takeFixedSteps(), 20);

    clock.setTimeScale(0);
    s.now += 0.1;
    clock.beginFrame();
    EXPECT_EQ(clock.deltaTime(), 0.0);
    EXPECT_EQ(clock.takeFixedSteps(), 0) << "physics stops with game time";
    // A negative scale is clamped to zero, so game time can't run backwards.
    clock.setTimeScale(-3);
    EXPECT_EQ(clock.timeScale(), 0.0);
}

TEST(ClockTest, HeldGameTimeStandsStillWhateverTheScale) {
    auto source = std::make_unique<ManualSource>();
    ManualSource& s = *source;
    engine::Clock clock(std::move(source));
    clock.beginFrame();
    clock.holdGameTime(true);
    // A scene that starts meanwhile sets the scale to 1: game time must still not run.
    clock.setTimeScale(1.0);
    s.now += 0.1;
    clock.beginFrame();
    EXPECT_EQ(clock.deltaTime(), 0.0);
    EXPECT_EQ(clock.takeFixedSteps(), 0) << "physics stops with held game time";
    EXPECT_NEAR(clock.unscaledDeltaTime(), 0.1, 1e-9) << "real time goes on";
    EXPECT_EQ(clock.timeScale(), 1.0) << "the hold leaves the scale the game set";
    clock.holdGameTime(false);
    s.now += 0.1;
    clock.beginFrame();
    EXPECT_NEAR(clock.deltaTime(), 0.1, 1e-9);
}

TEST(ClockTest, FixedStepsCoverGameTimeAndCarryTheRemainder) {
    engine::Clock clock(std::make_unique<engine::FixedStepClockSource>(1.0 / 60.0));
    clock.beginFrame();
    int steps = 0;
    for (int i = 0; i < 60; ++i) {
        clock.beginFrame();
        const int now = clock.takeFixedSteps();
        EXPECT_EQ(now, 2) << "1/60 s frames make exactly two 1/120 s steps";
        steps += now;
    }
    EXPECT_EQ(steps, 120);
    // A 1/60 s frame is shorter than a 1/50 s step, so the first gives none. Two frames hold
    // 0.0333 s: one step of 0.02 s, with 0.0133 s carried on.
    clock.setFixedDeltaTime(1.0 / 50.0);
    clock.beginFrame();
    EXPECT_EQ(clock.takeFixedSteps(), 0);
    clock.beginFrame();
    EXPECT_EQ(clock.takeFixedSteps(), 1);
}

}  // namespace
