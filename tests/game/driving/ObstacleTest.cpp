/*
 * Drives obstacles through hand-made contacts and checks what follows: the blink in the warning
 * colour, the loss of truck control and the failure report a second later. SetUp places two plain
 * hazards and one load on the course and enables the truck. Each test then calls touch, lets game
 * time pass and reads the analytics events and materials. Waits are chosen to fall on either side
 * of the half-second blink step and the one-second report, so their sums matter more than the
 * single values.
 */
#include <algorithm>

#include "DrivingFixture.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Physics.h"

using testing_support::DrivingTest;

namespace {

// Obstacles reached directly with the contact they would get from physics.
class ObstacleTest : public DrivingTest {
protected:
    void SetUp() override {
        // Assigned before load(4), because the tests look these obstacles up by name as soon as
        // the level is up.
        decorateCourse = [](engine::World& w, engine::GameObject& course) {
            addObstacle(w, course, 120).setName("first");
            addObstacle(w, course, 130).setName("second");
            auto& load = addObstacle(w, course, 140);
            load.setName("load");
            load.getComponent<obstacles>()->isLoadedObs = true;
        };
        load(4);
        truck->setControlEnabled(true);
    }
    obstacles& obstacle(const char* name) { return *world().find(name)->getComponent<obstacles>(); }
    void touch(const char* name, const char* tag) {
        // The tag and the object are set separately: "Player" carries the truck's chassis, while
        // any other tag, or a chassis that is not found, carries the ground object. An "Untagged"
        // contact therefore still has an object.
        engine::ContactEvent contact;
        contact.tag = tag;
        contact.gameObject = tag == std::string("Player") ? truck->gameObject().findDescendant("Chassis") : nullptr;
        if (!contact.gameObject) contact.gameObject = world().find("ground");
        obstacle(name).onCollisionEnter(contact);
    }
    int failures() {
        // Counts over the whole event list, so the result adds up within a test: a second failure
        // after a revive gives 2, not 1.
        return static_cast<int>(std::count_if(eng().analyticsEvents().begin(), eng().analyticsEvents().end(),
                                              [](const auto& e) { return e.parameter == "Failed"; }));
    }
    bool warning(const char* name) {
        return world().find(name)->getComponent<engine::MeshRenderer>()->sharedMaterial() ==
               obstacle(name).materialCollision;
    }
};

TEST_F(ObstacleTest, TwoHitsWithinTheFirstSecondBlinkBothAndFailOnce) {
    touch("first", "Player");
    EXPECT_FALSE(truck->controlEnabled());
    // The hits come at 0 s and 0.4 s. At 0.6 s the first obstacle is in its warning half, at 1.1 s
    // its report is in, and by 4.1 s the second obstacle's own second has passed without another
    // report.
    seconds(0.4);
    touch("second", "Player");
    seconds(0.2);
    EXPECT_TRUE(warning("first")) << "blinking in the warning colour half a second after the hit";
    seconds(0.5);
    EXPECT_EQ(failures(), 1) << "the first blink cycle reports the failure";
    seconds(3);
    EXPECT_EQ(failures(), 1);
    EXPECT_TRUE(manager->run().crashReported());
    touch("first", "Player");
    EXPECT_EQ(failures(), 1) << "no obstacle reacts once the failure is reported";
}

// After a revive the hazard that was hit blinks on, but only a new contact fails the run again.
TEST_F(ObstacleTest, ARevivedRunFailsOnlyOnANewContact) {
    touch("first", "Player");
    seconds(3.5);
    ASSERT_EQ(failures(), 1);
    ASSERT_TRUE(shown("levelFail"));
    auto* revive = world().findObjectOfType<reviveManager>();
    ASSERT_NE(revive, nullptr);
    engine::GameObject& point = world().createObject("revive point");
    // The revive point is the truck's present position, and both references must be set before
    // Revive is called.
    point.transform().setPosition(truck->transform().position());
    revive->car = &truck->gameObject();
    revive->revivePosition = &point;
    ui->Revive();
    EXPECT_FALSE(manager->finished());
    // Five seconds span several blink cycles of the old hit, enough for a second report to turn up
    // if that blink could still fail the run.
    seconds(5);
    EXPECT_EQ(failures(), 1) << "the old blink decided the revived run";
    EXPECT_FALSE(shown("levelFail"));
    EXPECT_TRUE(truck->controlEnabled());

    touch("first", "Player");
    EXPECT_FALSE(truck->controlEnabled());
    // 0.9 s and then 1.1 s after the new contact enclose the one-second delay.
    seconds(0.9);
    EXPECT_EQ(failures(), 1) << "a new contact reports a second after it, as the first did";
    seconds(0.2);
    EXPECT_EQ(failures(), 2);
    seconds(2.5);
    EXPECT_TRUE(shown("levelFail"));
}

TEST_F(ObstacleTest, ItKeepsBlinkingEveryHalfSecond) {
    touch("first", "Player");
    std::vector<bool> states;
    for (int i = 0; i < 8; ++i) {
        // Samples fall at 0.25, 0.5, 0.75 s and so on up to 2 s. The colour changes at 0.5, 1.0,
        // 1.5 and 2.0 s, and a sample taken on a change already sees the new colour.
        seconds(0.25);
        states.push_back(warning("first"));
    }
    // Own colour for the first half second, then warning and own colour in turn.
    EXPECT_EQ(states, (std::vector<bool>{false, true, true, false, false, true, true, false}));
}

TEST_F(ObstacleTest, APauseHaltsTheBlinkAndTheFailureWaitsWithIt) {
    touch("first", "Player");
    seconds(0.2);
    ui->PauseButton();
    seconds(3);
    EXPECT_EQ(failures(), 0);
    ui->Resume();
    // 0.2 s before the pause and 0.7 s after it make 0.9 s of running time, still short of a
    // second; the next 0.2 s completes it. The 3 s spent paused add nothing.
    seconds(0.7);
    EXPECT_EQ(failures(), 0);
    seconds(0.2);
    EXPECT_EQ(failures(), 1);
}

TEST_F(ObstacleTest, ALoadFailsOnTheGroundAndIgnoresTheTruck) {
    touch("load", "Player");
    seconds(2);
    EXPECT_EQ(failures(), 0);
    EXPECT_TRUE(truck->controlEnabled());
    touch("load", "ground");
    EXPECT_FALSE(truck->controlEnabled()) << "the scene's truck loses control";
    seconds(1.1);
    EXPECT_EQ(failures(), 1);
}

TEST_F(ObstacleTest, AnythingButTheTruckIsOnlyLogged) {
    testing_support::LogCapture log;
    touch("first", "ground");
    touch("first", "Untagged");
    seconds(2);
    EXPECT_EQ(failures(), 0);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"is ground", "is Untagged"}));
}

}  // namespace
