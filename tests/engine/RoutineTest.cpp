/*
 * Checks when coroutines started by a component begin, wait, resume and end. Each Stepper routine
 * adds to a list of steps as it goes, so a test starts one, runs frames and compares the list. The
 * clock advances by a fixed step, which lets the tests say in which frame a wait must end.
 * Routines belong to the component that started them, and the later tests end them by handle, by
 * making the object inactive, by destroying it and by leaving the scene.
 */
#include <span>

#include "EngineFixture.h"
#include "engine/core/RoutineScheduler.h"

using namespace testing_support;
using engine::GameObject;
using engine::NextFrame;
using engine::Routine;
using engine::WaitRealtime;
using engine::WaitSeconds;
using engine::WaitUntil;

namespace {

// Records when each step of its routines ran, in game and real time.
class Stepper : public engine::Behaviour<Stepper> {
public:
    std::vector<std::string> steps;
    // Stays -1 until a wait has ended, so a routine that never resumed cannot pass for one that
    // resumed at time 0.
    double resumedAtGame = -1;
    double resumedAtReal = -1;
    bool flag = false;

    Routine gameWait(double seconds) {
        steps.push_back("before");
        // Counts scaled game time, while both clocks are noted on resuming, so a test can measure
        // a pause in real seconds.
        co_await WaitSeconds{seconds};
        resumedAtGame = engine::Time::time();
        resumedAtReal = engine::Time::realtimeSinceStartup();
        steps.push_back("after");
    }
    Routine realWait(double seconds) {
        co_await WaitRealtime{seconds};
        resumedAtReal = engine::Time::realtimeSinceStartup();
        steps.push_back("real");
    }
    Routine frameByFrame() {
        for (int i = 0; i < 3; ++i) {
            // The step is noted before the wait, so the third wait resumes only to leave the loop
            // and adds nothing.
            steps.push_back("frame " + std::to_string(engine::Time::frameCount()));
            co_await NextFrame{};
        }
    }
    Routine untilFlag() {
        // The condition reads the member each time it is called, through this, so the component
        // has to outlive the wait.
        co_await WaitUntil{[this] { return flag; }};
        steps.push_back("flag");
    }
    Routine LevelComplete() {
        steps.push_back("LevelComplete");
        co_await WaitSeconds{1};
        steps.push_back("LevelComplete done");
    }
    static std::span<const engine::NamedRoutine<Stepper>> namedRoutines() {
        // Static, because the returned span only points at the table and must not outlive it.
        static const engine::NamedRoutine<Stepper> table[] = {{"LevelComplete", &Stepper::LevelComplete}};
        return table;
    }
};

class RoutineTest : public EngineTest {
protected:
    RoutineTest() {
        // The scene builds the holder, so loading scene 0 again gives a new one.
        eng().scenes().registerScene({"Scene", {}, [](engine::World& w) { w.createObject("holder").addComponent<Stepper>(); }});
        eng().scenes().loadNow(0);
        frames(1);
        holder = world().find("holder");
        stepper = holder->getComponent<Stepper>();
    }
    // Both pointers are borrowed from the world and dangle once the holder is destroyed or its
    // scene is left.
    GameObject* holder;
    Stepper* stepper;
};

TEST_F(RoutineTest, RunsAtOnceUpToItsFirstWait) {
    // No frame runs here: the first step comes from startRoutine itself.
    stepper->startRoutine(stepper->gameWait(1));
    EXPECT_EQ(stepper->steps, (std::vector<std::string>{"before"}));
}

// An engine made and dropped while another runs (a tool, a preview) waits on its own clock, and the
// outer engine's routines go on waiting, and starting new waits, on the outer clock afterwards.
TEST_F(RoutineTest, ANestedEngineLeavesTheOuterRoutinesOnTheOuterClock) {
    stepper->startRoutine(stepper->gameWait(1));
    {
        engine::EngineConfig config;
        // The step differs from the outer engine's, so a wait on the wrong clock would end in the
        // wrong frame.
        config.clockSource = std::make_unique<engine::FixedStepClockSource>(0.5);
        engine::Engine inner(std::move(config));
        inner.scenes().registerScene({"Inner", {}, [](engine::World& w) { w.createObject("inner").addComponent<Stepper>(); }});
        inner.scenes().loadNow(0);
        inner.runFrames(1);
        auto* innerStepper = inner.world().find("inner")->getComponent<Stepper>();
        innerStepper->startRoutine(innerStepper->gameWait(1));
        // A wait of 1 s takes two frames of 0.5 s; the third is spare.
        inner.runFrames(3);
        EXPECT_EQ(innerStepper->steps, (std::vector<std::string>{"before", "after"})) << "two half-second frames";
        EXPECT_EQ(stepper->steps, (std::vector<std::string>{"before"})) << "the outer clock did not move";
    }
    // These counts go with 60 frames to the second: after 59 the outer wait of 1 s is still short,
    // and two more take it past the end. The 31 frames below do the same for half a second, with
    // one to spare.
    frames(59);
    EXPECT_EQ(stepper->steps.size(), 1u);
    frames(2);
    EXPECT_EQ(stepper->steps, (std::vector<std::string>{"before", "after"}));
    stepper->steps.clear();
    stepper->startRoutine(stepper->gameWait(0.5));
    frames(31);
    EXPECT_EQ(stepper->steps, (std::vector<std::string>{"before", "after"}));
}

TEST_F(RoutineTest, GameTimeWaitStopsDuringAPauseWhileARealTimeWaitGoesOn) {
    const double start = eng().clock().realtime();
    stepper->startRoutine(stepper->gameWait(2));
    // A second Stepper on the same object, so that the two waits keep separate lists.
    Stepper& other = holder->addComponent<Stepper>();
    other.startRoutine(other.realWait(2));

    runUntilRealtime(start + 1.0);
    // One of the 2 s of game time is used up when the pause begins. The real-time wait goes on and
    // ends at 2.0, inside the pause.
    engine::Time::setTimeScale(0);
    runUntilRealtime(start + 2.5);
    EXPECT_EQ(other.steps, (std::vector<std::string>{"real"})) << "real time goes on during the pause";
    EXPECT_NEAR(other.resumedAtReal - start, 2.0, kFrame + 1e-6);

    runUntilRealtime(start + 4.0);
    EXPECT_EQ(stepper->steps.size(), 1u) << "paused game time does not count";
    engine::Time::setTimeScale(1);
    // The pause ends at 4.0 with 1 s of game time left, so the wait is due at 5.0. A frame and a
    // half before that, it must still be waiting.
    runUntilRealtime(start + 4.0 + 1.0 - kFrame * 1.5);
    EXPECT_EQ(stepper->steps.size(), 1u) << "only 2 s of unpaused game time end the wait";
    runUntilRealtime(start + 5.0 + kFrame);
    ASSERT_EQ(stepper->steps.size(), 2u);
    // A wait can end only on a frame, so up to one frame of lateness is allowed.
    EXPECT_NEAR(stepper->resumedAtReal - start, 5.0, kFrame + 1e-6);
}

TEST_F(RoutineTest, NextFrameResumesOncePerFrameNeverInTheFrameItWaited) {
    // The first step runs inside startRoutine and carries this frame's number; the next two follow
    // one frame apart.
    const auto first = engine::Time::frameCount();
    stepper->startRoutine(stepper->frameByFrame());
    frames(3);
    EXPECT_EQ(stepper->steps, (std::vector<std::string>{"frame " + std::to_string(first),
                                                        "frame " + std::to_string(first + 1),
                                                        "frame " + std::to_string(first + 2)}));
}

TEST_F(RoutineTest, ConditionWaitResumesTheFrameTheConditionHolds) {
    stepper->startRoutine(stepper->untilFlag());
    frames(5);
    EXPECT_TRUE(stepper->steps.empty());
    stepper->flag = true;
    // The flag was set between frames, and the very next frame finds it.
    frames(1);
    EXPECT_EQ(stepper->steps, (std::vector<std::string>{"flag"}));
}

TEST_F(RoutineTest, StartsByNameAndAnUnknownNameIsAnErrorLine) {
    LogCapture log;
    // The handle is not empty because the routine is still in its wait of 1 s.
    EXPECT_FALSE(stepper->startRoutine("LevelComplete").empty());
    EXPECT_EQ(stepper->steps, (std::vector<std::string>{"LevelComplete"}));
    // The unknown name gives an empty handle and a log line and throws nothing.
    EXPECT_TRUE(stepper->startRoutine("NoSuchRoutine").empty());
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0], "error: no routine named NoSuchRoutine on Stepper");
    runUntilRealtime(eng().clock().realtime() + 1.0 + kFrame);
    EXPECT_EQ(stepper->steps.back(), "LevelComplete done");
}

TEST_F(RoutineTest, StopByHandleEndsOnlyThatRoutine) {
    auto stopped = stepper->startRoutine(stepper->gameWait(0.5));
    // Same length as the stopped one, so both would have ended within the 60 frames.
    auto kept = stepper->startRoutine(stepper->realWait(0.5));
    stepper->stopRoutine(stopped);
    EXPECT_FALSE(eng().routines().isRunning(stopped));
    EXPECT_TRUE(eng().routines().isRunning(kept));
    frames(60);
    // The stopped routine had already taken its first step on starting; only its "after" is
    // missing.
    EXPECT_EQ(stepper->steps, (std::vector<std::string>{"before", "real"}));
}

TEST_F(RoutineTest, EndsWhenItsObjectGoesInactiveAndDoesNotComeBack) {
    stepper->startRoutine(stepper->gameWait(0.5));
    holder->setActive(false);
    // No frame has run: going inactive ends the routine at once.
    EXPECT_EQ(eng().routines().runningCount(), 0u);
    // Being active again must not revive it, though 60 frames are more than its half second.
    holder->setActive(true);
    frames(60);
    EXPECT_EQ(stepper->steps, (std::vector<std::string>{"before"}));
    LogCapture log;
    holder->setActive(false);
    EXPECT_TRUE(stepper->startRoutine(stepper->gameWait(1)).empty()) << "an inactive object cannot start one";
    EXPECT_EQ(log.lines.size(), 1u);
}

TEST_F(RoutineTest, EndsWhenItsObjectIsDestroyedOrItsSceneIsLeft) {
    stepper->startRoutine(stepper->gameWait(0.5));
    world().destroy(*holder);
    frames(1);
    EXPECT_EQ(eng().routines().runningCount(), 0u);

    // A new object is needed, since the holder and its Stepper are gone.
    Stepper& fresh = world().createObject("fresh").addComponent<Stepper>();
    fresh.startRoutine(fresh.gameWait(0.5));
    // This load is carried out in the next frame, unlike the loadNow of the fixture.
    eng().scenes().load(0);
    frames(1);
    EXPECT_EQ(eng().routines().runningCount(), 0u);
}

TEST_F(RoutineTest, AHandleOfAFinishedRoutineIsEmpty) {
    // The co_return is what makes the lambda a coroutine. With no wait in it, the routine is over
    // before startRoutine returns, so there is nothing left for a handle to name.
    auto immediate = []() -> Routine { co_return; };
    EXPECT_TRUE(stepper->startRoutine(immediate()).empty());
}

}  // namespace
