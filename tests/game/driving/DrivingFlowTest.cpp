/*
 * Plays whole levels on the fixture's scene and judges them by what a player or the saved state
 * would show. Each test prepares the course, loads a level, drives it with scripted input or
 * presses a panel button, and steps frames for a set time or until a panel appears. It then reads
 * panels by name, preferences by key and analytics events as joined strings. Delays are checked
 * from both sides, once shortly before they end and once after.
 */
#include <algorithm>

#include "DrivingFixture.h"
#include "engine/core/GameObject.h"

using testing_support::DrivingTest;

namespace {

// Throttle is the one input changed; with no steering the truck runs straight along +z, where the
// obstacles, checkpoints and finish are lined up.
vehicle::DriverInput fullGas() {
    vehicle::DriverInput in;
    in.throttle = 1.0f;
    return in;
}

// The analytics events of the run as "name parameter value".
std::vector<std::string> events(engine::Engine& e) {
    // A missing parameter or value becomes an empty string but its space stays, so an event with a
    // name alone reads as the name followed by two spaces.
    std::vector<std::string> out;
    for (const auto& r : e.analyticsEvents())
        out.push_back(r.name + " " + r.parameter.value_or("") + " " + r.value.value_or(""));
    return out;
}

// Matches the whole string, so "Level1" is not counted inside "Level12".
int count(const std::vector<std::string>& list, const std::string& item) {
    return static_cast<int>(std::count(list.begin(), list.end(), item));
}

TEST_F(DrivingTest, FinishingPaysUnlocksAndALaterCrashIsIgnored) {
    // The finish trigger spans z = 59 to 61 and this obstacle's near face is at 63.5, so a truck
    // that has just finished rolls on toward it while the result is still pending.
    decorateCourse = [](engine::World& w, engine::GameObject& course) { addObstacle(w, course, 64); };
    load(7, 200, 6);
    ASSERT_NE(manager, nullptr);
    ASSERT_NE(truck, nullptr);
    EXPECT_EQ(manager->levelNo, 7);
    truck->setScriptedInput(fullGas());
    seconds(6);
    EXPECT_FALSE(truck->controlEnabled()) << "the finish took the controls";
    seconds(4);
    EXPECT_TRUE(shown("levelComplete"));
    EXPECT_FALSE(shown("levelFail"));
    EXPECT_FALSE(shown("controlsPanel"));
    EXPECT_EQ(eng().prefs().getInt("UnlockLevels"), 7);
    // The 200 coins saved before the run plus 1000 for finishing.
    EXPECT_EQ(eng().prefs().getInt("Coins"), 1200);
    const auto sent = events(eng());
    EXPECT_EQ(count(sent, "LevelProgression Started Level7"), 1);
    EXPECT_EQ(count(sent, "LevelProgression_Zoravozare Completed Level7"), 1);
    EXPECT_EQ(count(sent, "LevelProgression Failed Level7"), 0);
}

TEST_F(DrivingTest, ACrashFailsOnceAfterTheBlinkAndOffersTheRevive) {
    decorateCourse = [](engine::World& w, engine::GameObject& course) {
        addObstacle(w, course, 30);
        // A second obstacle 3 m behind the first offers a second hit in the same crash, which must
        // not be reported as a second failure.
        addObstacle(w, course, 33);
    };
    load(3);
    truck->setScriptedInput(fullGas());
    int framesToFail = 0;
    // At most 720 frames, or 12 s, so a failure panel that never opens ends in the assertion below
    // and not in an endless loop.
    while (!shown("levelFail") && framesToFail < 12 * 60) {
        frames(1);
        ++framesToFail;
    }
    ASSERT_TRUE(shown("levelFail"));
    EXPECT_TRUE(shown("ReviveButton"));
    EXPECT_FALSE(truck->controlEnabled());
    EXPECT_TRUE(manager->run().crashReported());
    // Leaves time for a late duplicate report before the events are counted.
    seconds(3);
    EXPECT_EQ(count(events(eng()), "LevelProgression Failed Level3"), 1);
    EXPECT_EQ(eng().prefs().getInt("Coins"), 0);
}

TEST_F(DrivingTest, APauseDuringTheWaitHoldsThePanelBack) {
    load(2);
    truck->setScriptedInput(fullGas());
    while (!manager->finished()) frames(1);
    ui->PauseButton();
    EXPECT_EQ(eng().clock().timeScale(), 0.0);
    EXPECT_TRUE(shown("pausePanel"));
    seconds(5);
    EXPECT_FALSE(shown("levelComplete")) << "game time is stopped";
    ui->Resume();
    // Had the 5 s pause counted, the panel would be up already. It is still hidden 1.5 s after
    // resuming and shown by 2.5 s, so the wait went on from where it stopped.
    seconds(1.5);
    EXPECT_FALSE(shown("levelComplete"));
    EXPECT_FALSE(shown("pausePanel"));
    seconds(1);
    EXPECT_TRUE(shown("levelComplete"));
}

TEST_F(DrivingTest, ReviveReturnsToTheLastCheckpointAndTheLevelCanStillEnd) {
    decorateCourse = [](engine::World& w, engine::GameObject& course) {
        // The manager is already in the scene at this point because build() makes it before the
        // courses.
        auto* rm = w.findObjectOfType<reviveManager>();
        auto& one = addCheckpoint(w, course, "checkpoint 1", 10, nullptr, rm);
        auto& two = addCheckpoint(w, course, "checkpoint 2", 18, &one, rm);
        addCheckpoint(w, course, "checkpoint 3", 26, &two, rm);
        addObstacle(w, course, 40);
    };
    load(5);
    truck->setScriptedInput(fullGas());
    while (!shown("levelFail") && eng().clock().realtime() < 15) frames(1);
    ASSERT_TRUE(shown("levelFail"));
    // Each checkpoint names the one before it as previousPosition, and reaching the next takes
    // that one out of the scene. The third has no successor, so it stays and is the place to
    // revive.
    EXPECT_EQ(world().find("checkpoint 1"), nullptr);
    EXPECT_EQ(world().find("checkpoint 2"), nullptr);
    ASSERT_NE(world().find("checkpoint 3"), nullptr);

    // The scripted throttle has to go before the revive: the truck returns to z = 28 with the
    // obstacle's near face at 39.5, and full gas would drive it straight back into it.
    truck->clearScriptedInput();
    ui->Revive();
    const engine::Vec3 point = world().find("checkpoint 3 point")->transform().position();
    EXPECT_NEAR(glm::distance(truck->transform().position(), point), 0.0f, 1e-3);
    EXPECT_TRUE(truck->controlEnabled());
    EXPECT_TRUE(shown("controlsPanel"));
    EXPECT_FALSE(shown("levelFail"));
    auto* body = truck->getComponent<engine::RigidBody>();
    // The body is held kinematic right after the revive and still sits on the point 3 frames
    // later. With the 12 frames of the next 0.2 s, it must be free again within a quarter of a
    // second.
    EXPECT_TRUE(body->isKinematic());
    frames(3);
    EXPECT_NEAR(glm::distance(truck->transform().position(), point), 0.0f, 1e-3) << "held still at first";
    seconds(0.2);
    EXPECT_FALSE(body->isKinematic());

    // The revive keeps the checkpoint's heading.
    const engine::Quat facing = world().find("checkpoint 3 point")->transform().rotation();
    // A quaternion and its negative are the same rotation, hence the absolute value. Above 0.999
    // the two headings differ by less than about 5 degrees.
    EXPECT_GT(std::abs(glm::dot(truck->transform().rotation(), facing)), 0.999f);

    // The obstacle that was hit blinks on, but the revive holds: standing still, no new failure.
    seconds(5);
    EXPECT_FALSE(shown("levelFail"));
    EXPECT_TRUE(truck->controlEnabled());
    // Still the one failure from before the revive; the 5 s standing near the blinking obstacle
    // added none.
    EXPECT_EQ(count(events(eng()), "LevelProgression Failed Level5"), 1);
    EXPECT_FALSE(manager->finished());
    EXPECT_LT(glm::length(body->velocity()), 0.3f) << "at rest on the road";

    // With the way cleared, the run can still end: the finish completes it.
    world().destroy(*world().find("obstacle"));
    // The loop below compares 40 with the clock's own reading, not with the time since the revive,
    // so the seconds already driven count toward it.
    truck->setScriptedInput(fullGas());
    while (!shown("levelComplete") && eng().clock().realtime() < 40) frames(1);
    EXPECT_TRUE(shown("levelComplete"));
    EXPECT_EQ(manager->outcome(), GameManager::Outcome::Completed);
}

TEST_F(DrivingTest, LevelsBeyondTheLastBuildNoCourseAndSayAllLevelsAreDone) {
    // The first level past the last course, for which the recipe table has no course either. The
    // truck is still made, so code that expects one finds it.
    load(101);
    EXPECT_NE(manager->playerTruck(), nullptr) << "the truck is placed";
    EXPECT_EQ(manager->course(), nullptr);
    EXPECT_TRUE(shown("allLevelsDone"));
    EXPECT_FALSE(shown("controlsPanel"));
}

TEST_F(DrivingTest, OutOfRangeSavedValuesStillBuildALevel) {
    // The fixture lists a single truck, so index 12 is out of range. It is stored before load()
    // because load() leaves this key alone.
    eng().prefs().setInt("SelectedCar", 12);
    load(-3);
    ASSERT_NE(manager->course(), nullptr);
    EXPECT_EQ(manager->course()->name(), "Course 1");
    EXPECT_NE(manager->playerTruck(), nullptr) << "truck 0 stands in";
}

TEST_F(DrivingTest, OnlyThePlayedCourseMattersAndWithoutItTheMenuOpens) {
    // Needed for the second half, where a missing course sends the player to this scene. Being
    // registered first, it also takes the index ahead of CarParking.
    eng().scenes().registerScene({"Garage Car New", {}, {}});
    // Every other entry null: the level plays to its finish as ever.
    hasCourse = [](int level) { return level == 5; };
    load(5);
    ASSERT_NE(manager->course(), nullptr);
    EXPECT_EQ(manager->course()->name(), "Course 5");
    truck->setScriptedInput(fullGas());
    seconds(10);
    EXPECT_TRUE(shown("levelComplete"));
    EXPECT_EQ(eng().scenes().activeName(), "CarParking");

    // The played entry null: one line says so and the player is back in the menu.
    hasCourse = [](int level) { return level != 5; };
    // Created after the first load, so the count below covers the second load's lines alone.
    testing_support::LogCapture log;
    load(5);
    EXPECT_EQ(eng().scenes().activeName(), "Garage Car New");
    EXPECT_EQ(count(log.lines, "error: no course for level 5; returning to the menu"), 1) << "a level lost is an error line";
}

TEST_F(DrivingTest, NextAfterTheLastLevelStores101AndRestartReportsAndReloads) {
    // The fixture holds 40 courses, so nothing is driven here: the test presses Next and reads
    // what it stored. The event names level 100, the one being left, while the preference already
    // holds 101.
    load(100);
    ui->Next();
    EXPECT_EQ(eng().prefs().getInt("LevelNo"), 101);
    EXPECT_TRUE(shown("loading"));
    EXPECT_EQ(count(events(eng()), "LevelProgression Next Level100"), 1);

    eng().prefs().setInt("LevelNo", 12);
    DrivingTest::load(12);
    ui->Restart();
    // Gives the requested reload time to happen, so that the second Started event is in the list
    // before it is counted.
    frames(2);
    EXPECT_EQ(count(events(eng()), "LevelProgression Restart Level12"), 1);
    EXPECT_EQ(count(events(eng()), "LevelProgression Started Level12"), 2) << "the reload starts it again";
}

TEST_F(DrivingTest, TheFirstDriveShowsTheTutorialForThreeSecondsAndMarksItSeenAtItsStart) {
    eng().prefs().setInt("Tutorial", 0);
    load(1);
    // load() marks the tutorial seen before the scene is built, so start from a fresh run.
    eng().prefs().setInt("Tutorial", 0);
    engine::Scenes::reload();
    frames(2);
    EXPECT_TRUE(shown("TutorialPanel"));
    EXPECT_EQ(eng().prefs().getInt("Tutorial"), 1) << "seen from the drive's start";
    // With the 2 frames above this makes 2.93 s, just short of the three; the 0.2 s that follow
    // bring it to 3.13 s.
    seconds(2.9);
    EXPECT_TRUE(shown("TutorialPanel"));
    seconds(0.2);
    EXPECT_FALSE(shown("TutorialPanel"));
    // The preference is not reset this time, so the 1 stored by the first drive keeps the panel
    // away.
    engine::Scenes::reload();
    frames(2);
    EXPECT_FALSE(shown("TutorialPanel"));
}

// Whatever covers the game (the pause panel, a full-screen advert) stops the tutorial's time; a restart
// while it is up does not show it again.
TEST_F(DrivingTest, TheTutorialCountsOnlyTheTimeItIsInView) {
    struct Case {
        const char* what;
        std::function<void()> cover;
        std::function<void()> uncover;
    };
    // The first case looks the controller up when called, because the ui pointer set by load()
    // belongs to the run before the reload. The second stops game time through the clock alone,
    // without the pause panel.
    const Case cases[] = {
        // The run's own flow controller: each case reloads the scene.
        {"paused", [this] { world().findObjectOfType<UIController>()->PauseButton(); },
         [this] { world().findObjectOfType<UIController>()->Resume(); }},
        {"covered by an advert", [this] { eng().clock().holdGameTime(true); },
         [this] { eng().clock().holdGameTime(false); }},
    };
    load(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        eng().prefs().setInt("Tutorial", 0);
        engine::Scenes::reload();
        frames(2);
        seconds(1);
        c.cover();
        // Longer than the tutorial's whole three seconds, so counting any large part of it would
        // hide the panel. In view are 1 s before and 1 s after, then 1.2 s more, which passes
        // three.
        seconds(5);
        EXPECT_TRUE(shown("TutorialPanel")) << "its time stood still while covered";
        c.uncover();
        seconds(1);
        EXPECT_TRUE(shown("TutorialPanel")) << "one second of its three is still to come";
        seconds(1.2);
        EXPECT_FALSE(shown("TutorialPanel"));
    }
    eng().prefs().setInt("Tutorial", 0);
    engine::Scenes::reload();
    frames(2);
    seconds(1);
    // Restarted after about 1 s in view. The panel stays away because it was marked as seen when
    // it opened, not when its time ran out.
    world().findObjectOfType<UIController>()->Restart();
    frames(3);
    EXPECT_FALSE(shown("TutorialPanel")) << "restarted within its 3 s: already seen";
}

}  // namespace
