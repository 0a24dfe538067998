// The driving scene's effects as the game plays them: sparks from a crash, confetti at the finish, and
// the wheels' dust rate.

#include <glm/geometric.hpp>

#include "DrivingFixture.h"
#include "driving/CrashSparks.h"
#include "driving/FinishConfetti.h"
#include "driving/WheelDust.h"
#include "engine/core/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Physics.h"

using testing_support::DrivingTest;

namespace {

// One burst of 40 particles at time zero and nothing before it is played, so a count above zero
// proves that something fired it. Particles live 0.8 seconds, so 60 frames later none are left.
// World space keeps them where they were thrown while the truck rolls on.
engine::ParticleSettings burst() {
    engine::ParticleSettings s;
    s.looping = false;
    s.playOnAwake = false;
    s.duration = 1.0f;
    s.rateOverTime = 0.0f;
    s.bursts = {{0.0f, 40}};
    s.startLifetime = 0.8f;
    s.simulationSpace = engine::SimulationSpace::World;
    return s;
}

// Hands contacts straight to the components instead of driving into things, which gives each test
// an exact point, normal and moment. The wall is far beyond the finish, so the truck does not
// reach it by itself.
class EffectsInPlayTest : public DrivingTest {
protected:
    void SetUp() override {
        decorateCourse = [](engine::World& w, engine::GameObject& course) {
            // Renamed from the default so that hitWall can find it by name.
            addObstacle(w, course, 120).setName("wall");
            engine::GameObject& finish = *course.findChild("finish");
            engine::GameObject& paper = w.createObject("Confetti", &finish);
            paper.addComponent<engine::ParticleSystem>(burst());
            w.createObject("More", &paper).addComponent<engine::ParticleSystem>(burst());
            // The effect is the parent system; the second hangs below it, so playing the effect
            // has to reach its children too.
            finish.addComponent<FinishConfetti>().effect = &paper;
        };
        load(3);
        // Attached to the truck already placed in the level, not to its template, and so it has to
        // come after load.
        engine::GameObject& sparks = world().createObject("Sparks", &truck->gameObject());
        sparkSystem = &sparks.addComponent<engine::ParticleSystem>(burst());
        sparks.addComponent<CrashSparks>();
    }
    // The normal follows the physics convention used here, pointing from the truck into the wall.
    // The chassis is passed because it is the tagged part that real contacts report.
    void hitWall(const engine::Vec3& at, const engine::Vec3& normal) {
        engine::ContactEvent contact;
        contact.tag = "Player";
        contact.gameObject = truck->gameObject().findDescendant("Chassis");
        contact.hasContact = true;
        contact.point = at;
        contact.normal = normal;
        world().find("wall")->getComponent<obstacles>()->onCollisionEnter(contact);
    }
    void enterFinish() {
        engine::ContactEvent contact;
        contact.tag = "Player";
        contact.gameObject = truck->gameObject().findDescendant("Chassis");
        // A trigger reports to each component on its object, so the finish line and the confetti
        // both hear of it, in the order they were added.
        for (const auto& c : world().find("finish")->components()) c->onTriggerEnter(contact);
    }
    size_t confetti() {
        size_t n = 0;
        // Adds up the parent system and the one below it, so a full firing gives 40 + 40 = 80.
        for (auto* s : world().find("Confetti")->getComponentsInChildren<engine::ParticleSystem>())
            n += s->particleCount();
        return n;
    }

    engine::ParticleSystem* sparkSystem = nullptr;
};

TEST_F(EffectsInPlayTest, ACrashThrowsSparksFromThePointOfContactBackOffTheObstacle) {
    // The point lies on the near face of the wall, which is one deep and centred at 120.
    const engine::Vec3 at(0.5f, 1.2f, 119.5f);
    // The truck came from -z: the normal points from it into the wall.
    hitWall(at, {0, 0, 1});
    frames(1);
    ASSERT_GT(sparkSystem->particleCount(), 0u);
    const engine::Transform& sparks = sparkSystem->transform();
    // The sparks ride with the truck, so by the frame they burst it has rolled on a little.
    EXPECT_LT(glm::distance(sparks.position(), at), 0.1f);
    EXPECT_GT(sparks.up().y, 0.5f) << "the shower leaves upward";
    // With the normal along +z, the shower tilts up and toward -z about equally, so both parts
    // must exceed a half.
    EXPECT_LT(sparks.up().z, -0.5f) << "and back toward the truck, away from the wall";
    for (const engine::Particle& p : sparkSystem->particles()) EXPECT_LT(glm::distance(p.position, at), 2.5f);
    EXPECT_FALSE(truck->controlEnabled()) << "the crash itself still happened";
}

TEST_F(EffectsInPlayTest, OnceTheFailureIsReportedAContactThrowsNoSparks) {
    hitWall({0, 1, 119.5f}, {0, 0, 1});
    // Long enough for the failure to be reported and for the first sparks to die, so the later
    // count can only come from the second contact.
    seconds(2);
    ASSERT_TRUE(manager->run().crashReported());
    ASSERT_EQ(sparkSystem->particleCount(), 0u);
    hitWall({0, 1, 119.5f}, {0, 0, 1});
    frames(1);
    EXPECT_EQ(sparkSystem->particleCount(), 0u);
}

TEST_F(EffectsInPlayTest, TheFinishFiresItsConfettiOnceAndNotAfterAFailure) {
    // Shows first that neither system plays by itself when the scene starts.
    frames(10);
    EXPECT_EQ(confetti(), 0u);
    enterFinish();
    frames(1);
    const size_t fired = confetti();
    EXPECT_EQ(fired, 80u) << "both systems burst";
    EXPECT_EQ(manager->outcome(), GameManager::Outcome::Completed);
    frames(60);
    // The first burst must be gone before the second entry, or its particles would hide whether it
    // fired again.
    ASSERT_EQ(confetti(), 0u);
    enterFinish();
    frames(1);
    EXPECT_EQ(confetti(), 0u) << "another of the truck's colliders entering does not fire it again";
}

TEST_F(EffectsInPlayTest, AFinishAfterTheFailureCelebratesNothing) {
    // The run is failed before the line is crossed; the outcome already set is what holds the
    // confetti back.
    manager->LevelFail();
    enterFinish();
    frames(1);
    EXPECT_EQ(confetti(), 0u);
}

// No engine is needed, since the rate depends only on the speed, the ground contact and the
// component's own settings.
TEST(WheelDustRate, NoneInTheAirOrAtWalkingPaceThenRisingWithSpeed) {
    WheelDust dust;
    struct Case {
        float speed;
        bool grounded;
        float rate;
    };
    const float full = dust.fullRate;
    // The rate jumps from nothing to a quarter of the full rate at the minimum speed, climbs to
    // full at the full speed and stays there, as at 40. Reversing counts like driving forward, and
    // off the ground the rate is zero at any speed.
    for (const Case& c : {Case{0.0f, true, 0.0f}, Case{1.5f, true, 0.0f}, Case{25.0f, false, 0.0f},
                          Case{dust.minimumSpeed, true, full * 0.25f}, Case{dust.fullSpeed, true, full},
                          Case{40.0f, true, full}, Case{-dust.fullSpeed, true, full}})
        EXPECT_FLOAT_EQ(dust.rateFor(c.speed, c.grounded), c.rate)
            << c.speed << (c.grounded ? " grounded" : " airborne");
    EXPECT_LT(dust.rateFor(6.0f, true), dust.rateFor(12.0f, true));
}

}  // namespace
