#include <gtest/gtest.h>

#include "engine/physics/PhysicsFixture.h"

using namespace testing_support;
using engine::Vec3;

namespace {

// The truck's shape: a root with the body, its collider two levels down on a "Player" object.
engine::GameObject& truckLike(engine::World& world, Vec3 position) {
    engine::GameObject& root = world.createObject("truck");
    root.transform().setPosition(position);
    root.addComponent<engine::RigidBody>().setMass(1200.0f);
    engine::GameObject& chassis = world.createObject("chassis", &root);
    engine::GameObject& hull = world.createObject("hull", &chassis);
    // Only this object carries the tag; the root with the body has none, so events show whether
    // the collider's object or the body's is reported.
    hull.setTag("Player");
    hull.addComponent<engine::BoxCollider>().setSize({2, 1, 4});
    return root;
}

// Has no rigid body, so the volume stays where it is put.
engine::GameObject& triggerVolume(engine::World& world, const std::string& name, Vec3 position, Vec3 size) {
    engine::GameObject& t = world.createObject(name);
    t.setTag("Finish");
    t.transform().setPosition(position);
    auto& box = t.addComponent<engine::BoxCollider>();
    box.setSize(size);
    box.setTrigger(true);
    return t;
}

TEST_F(PhysicsTest, BoxDroppedOnATriggerEntersOnceOnBothSidesWithTheirTags) {
    listen(ground());
    // The volume reaches from the ground up to y = 2, and the hull's underside starts at 3.5, so
    // the truck really enters it during the fall.
    engine::GameObject& finish = triggerVolume(world(), "finish", {0, 1, 0}, {6, 2, 6});
    ContactLog& finishLog = listen(finish);
    engine::GameObject& truck = truckLike(world(), {0, 4, 0});
    engine::GameObject& hull = *truck.findDescendant("hull");
    listen(truck);
    listen(hull);

    seconds(3);
    EXPECT_EQ(count("finish trigger Player"), 1);
    EXPECT_EQ(count("hull trigger Finish"), 1);
    EXPECT_EQ(count("truck trigger Finish"), 1) << "the body's object hears about its colliders";
    EXPECT_EQ(count("hull collision Ground"), 1);
    EXPECT_EQ(count("ground collision Player"), 1);
    // Five lines are counted above. The sixth fits the truck's root hearing of the ground, as it
    // heard of the finish.
    EXPECT_EQ(journal.size(), 6u) << ::testing::PrintToString(journal);
    // The event names the object that has the collider, while its rigid body is the one two levels
    // up on the root.
    EXPECT_EQ(finishLog.last.gameObject, &hull);
    EXPECT_EQ(finishLog.last.collider, hull.getComponent<engine::BoxCollider>());
    EXPECT_EQ(finishLog.last.rigidBody, truck.getComponent<engine::RigidBody>());
    EXPECT_NEAR(truck.transform().position().y, 0.5f, 0.05f) << "it rests on the ground, through the trigger";
}

// A trigger that rides on a body (a wheel's contact volume) meets static colliders as the body does; a
// free trigger still never pairs with them.
// A trigger volume riding under a truck-like body's chassis, as a wheel's touch volume does.
engine::GameObject& ridingWheel(engine::World& world, engine::GameObject& truck) {
    engine::GameObject& wheel = world.createObject("wheel", truck.findDescendant("chassis"));
    wheel.setTag("Player");
    wheel.transform().setLocalPosition({0, -0.5f, 0});
    auto& volume = wheel.addComponent<engine::SphereCollider>();
    volume.setRadius(0.3f);
    volume.setTrigger(true);
    return wheel;
}

TEST_F(PhysicsTest, ATriggerRidingOnABodyEntersStaticColliders) {
    listen(ground());
    engine::GameObject& truck = truckLike(world(), {0, 3, 0});
    engine::GameObject& wheel = ridingWheel(world(), truck);
    listen(wheel);
    listen(triggerVolume(world(), "free", {8, 0.5f, 0}, {2, 2, 2}));

    seconds(3);
    EXPECT_EQ(count("wheel trigger Ground"), 1);
    EXPECT_EQ(count("ground trigger Player"), 1) << "the static side hears the riding trigger";
    EXPECT_EQ(count("free trigger Ground"), 0);
    EXPECT_EQ(count("wheel trigger Player"), 0) << "never with its own body";
}

// The physics pairs a riding trigger with static scenery only where one side listens for contacts (the
// pairs nobody hears were most of a course's contact work): whichever side listens still hears.
struct Silent : engine::Behaviour<Silent> {};
static_assert(engine::listensForContactsOf<testing_support::ContactLog>());
static_assert(!engine::listensForContactsOf<Silent>());

TEST_F(PhysicsTest, ATriggerRidingOnABodyIsHeardWhereEitherSideListens) {
    for (const bool wheelListens : {true, false}) {
        journal.clear();
        engine::GameObject& floor = ground();
        floor.addComponent<Silent>();
        if (!wheelListens) listen(floor);
        engine::GameObject& truck = truckLike(world(), {0, 3, 0});
        engine::GameObject& wheel = ridingWheel(world(), truck);
        if (wheelListens) listen(wheel);
        seconds(3);
        EXPECT_EQ(count("wheel trigger Ground"), wheelListens ? 1 : 0);
        EXPECT_EQ(count("ground trigger Player"), wheelListens ? 0 : 1);
        world().destroy(floor);
        world().destroy(truck);
        frames(1);
    }
}

TEST_F(PhysicsTest, ContactWithAStaticColliderEntersOncePerContactStart) {
    engine::GameObject& g = ground();
    listen(g);
    engine::GameObject& b = box("box", {0, 2, 0});
    listen(b);
    seconds(2);  // falls, lands, rests (and jitters) on the ground
    EXPECT_EQ(count("box collision Ground"), 1);
    // The helper's box was given no tag, so the ground hears of it as Untagged.
    EXPECT_EQ(count("ground collision Untagged"), 1);
    ContactLog& log = *b.getComponent<ContactLog>();
    EXPECT_TRUE(log.last.hasContact);
    EXPECT_NEAR(log.last.point.y, 0.0f, 0.05f);
    EXPECT_GT(log.last.normal.y, 0.9f) << "the normal points from the ground toward the box";
    // Each side gets the normal pointing toward itself, so the ground's is the opposite of the
    // box's.
    EXPECT_LT(g.getComponent<ContactLog>()->last.normal.y, -0.9f);

    // Lifted by code and dropped again: a new contact start.
    b.transform().setPosition({0, 1.5f, 0});
    seconds(2);
    EXPECT_EQ(count("box collision Ground"), 2);
    // Two contact starts, each heard by two listeners; jitter while resting must add no further
    // lines.
    EXPECT_EQ(journal.size(), 4u);
}

TEST_F(PhysicsTest, TimeScaleZeroFreezesBodiesAndEvents) {
    listen(ground());
    engine::GameObject& b = box("box", {0, 3, 0});
    listen(b);
    // In 10 frames, a sixth of a second, the box falls about 0.14 m, so it is caught in mid-air.
    frames(10);
    engine::Time::setTimeScale(0.0);
    const Vec3 frozen = b.transform().position();
    seconds(3);
    // Compared exactly: a frozen body may not drift at all.
    EXPECT_EQ(b.transform().position(), frozen);
    EXPECT_TRUE(journal.empty());
    engine::Time::setTimeScale(1.0);
    seconds(2);
    EXPECT_NEAR(b.transform().position().y, 0.5f, 0.05f);
    EXPECT_EQ(count("box collision Ground"), 1);
}

TEST_F(PhysicsTest, KinematicSwitchHoldsABodyAndReleaseLetsItFall) {
    ground();
    engine::GameObject& b = box("box", {0, 5, 0});
    auto& body = *b.getComponent<engine::RigidBody>();
    body.setKinematic(true);
    seconds(1);
    EXPECT_EQ(b.transform().position(), Vec3(0, 5, 0));
    // Moved by code, a kinematic body goes along (and stays there).
    b.transform().setPosition({1, 4, 0});
    seconds(0.5);
    EXPECT_EQ(b.transform().position(), Vec3(1, 4, 0));
    body.setKinematic(false);
    seconds(0.5);
    // In half a second it falls about 1.2 m from y = 4, to roughly 2.8.
    EXPECT_LT(b.transform().position().y, 3.0f);
    seconds(2);
    EXPECT_NEAR(b.transform().position().y, 0.5f, 0.05f);
}

TEST_F(PhysicsTest, DragSlowsACoastingBodyToRest) {
    struct Case {
        float drag;
        float speedAfterThreeSeconds;
        float tolerance;
    };
    // v(t) = v0 * e^(-drag * t) in the limit of small steps.
    const Case cases[] = {{0.0f, 10.0f, 1e-3f}, {2.0f, 10.0f * std::exp(-6.0f), 0.01f}, {0.5f, 10.0f * std::exp(-1.5f), 0.05f}};
    float x = 0.0f;
    std::vector<engine::RigidBody*> bodies;
    for (const Case& c : cases) {
        engine::GameObject& b = box("coaster", {x, 10, 0});
        x += 5.0f;
        auto& body = *b.getComponent<engine::RigidBody>();
        // Without gravity drag is the only thing that changes the speed, so it can be compared
        // with the formula.
        body.setUseGravity(false);
        body.setDrag(c.drag);
        body.setVelocity({0, 0, 10});
        bodies.push_back(&body);
    }
    seconds(3);
    for (size_t i = 0; i < bodies.size(); ++i)
        EXPECT_NEAR(glm::length(bodies[i]->velocity()), cases[i].speedAfterThreeSeconds, cases[i].tolerance)
            << "drag " << cases[i].drag;

    // A truck-sized body sliding on the ground with drag 2 comes to rest within a few seconds.
    ground();
    // With drag 2 the slide from 20 m/s covers at most 20 / 2 = 10 m, so the truck ends before z =
    // -10.
    engine::GameObject& truck = box("truck", {0, 0.5f, -20}, 1500.0f);
    auto& truckBody = *truck.getComponent<engine::RigidBody>();
    truckBody.setDrag(2.0f);
    truckBody.setVelocity({0, 0, 20});
    seconds(4);
    EXPECT_LT(glm::length(truckBody.velocity()), 0.05f);
}

TEST_F(PhysicsTest, DeactivatedOrDestroyedCollidersLeaveTheWorld) {
    engine::GameObject& g = ground();
    engine::GameObject& finish = triggerVolume(world(), "finish", {0, 1, 0}, {4, 2, 4});
    listen(finish);
    engine::GameObject& b = box("box", {0, 4, 0});
    listen(b);
    g.setActive(false);
    // Both are taken away before the first frame runs, so the box should meet neither.
    world().destroy(finish);
    seconds(2);
    EXPECT_TRUE(journal.empty()) << ::testing::PrintToString(journal);
    // Two seconds of free fall from y = 4 end near -15.6.
    EXPECT_LT(b.transform().position().y, -5.0f) << "no ground to stop it";

    // Active again, the ground is back (and the box, deep below, is lifted above it).
    g.setActive(true);
    b.transform().setPosition({0, 2, 0});
    // The box has picked up nearly 20 m/s by now. Moving the transform does not take that speed
    // away, so it is reset by hand.
    b.getComponent<engine::RigidBody>()->setVelocity({0, 0, 0});
    seconds(2);
    EXPECT_NEAR(b.transform().position().y, 0.5f, 0.05f);
    EXPECT_EQ(count("box collision Ground"), 1);
}

// A handler that switches the other party off: that party hears nothing more, and nothing breaks.
class SwitchOffOther : public engine::Behaviour<SwitchOffOther> {
public:
    // The event's object is the other party, not the one this handler sits on.
    void onTriggerEnter(const engine::ContactEvent& e) override { e.gameObject->setActive(false); }
};

TEST_F(PhysicsTest, EventsNeverReachObjectsSwitchedOffMeanwhile) {
    ground();
    engine::GameObject& finish = triggerVolume(world(), "finish", {0, 1, 0}, {4, 2, 4});
    // Both sides get this handler and a log, so the test holds whichever of the two is told first.
    finish.addComponent<SwitchOffOther>();
    listen(finish);
    engine::GameObject& b = box("box", {0, 4, 0});
    b.addComponent<SwitchOffOther>();
    listen(b);
    seconds(2);
    // Whichever side hears it first switches the other off before that one hears it.
    EXPECT_EQ(count("box trigger Finish") + count("finish trigger Untagged"), 1) << ::testing::PrintToString(journal);
    // Just one of the two may be off; if both were, the second event would have been delivered to
    // an object already switched off.
    EXPECT_NE(finish.activeSelf(), b.activeSelf());
}

}  // namespace
