/*
 * Checks rigid bodies, colliders and raycasts by building small scenes, letting simulated time run
 * and comparing the result with heights and distances worked out by hand. The tests share one
 * flow: objects are placed through the fixture's helpers, `seconds()` or `frames()` advances the
 * engine, and then transforms, ray hits or Bullet's own objects are read. Rays are cast after a
 * frame has run, since a moved collider is found at its new place from the next step on. The last
 * tests also go beneath the engine's components to the Bullet body, checking its mass, its place
 * in the world and its lifetime.
 */
#include <gtest/gtest.h>

#include "engine/physics/BulletAccess.h"
#include "engine/physics/PhysicsFixture.h"

using namespace testing_support;
using engine::Vec3;

namespace {

// A unit cube as a mesh: 8 corners, 12 triangles.
void unitCube(std::vector<Vec3>& vertices, std::vector<uint32_t>& indices) {
    // Vertices are appended below while indices are assigned whole, so without this clear a reused
    // vector would keep old corners in front and the indices would point at those.
    vertices.clear();
    // The bits of i choose the corner: bit 0 is x, bit 1 is y, bit 2 is z. Corner 5 (binary 101)
    // is therefore (0.5, -0.5, 0.5). The index list below relies on this numbering.
    for (int i = 0; i < 8; ++i) vertices.push_back({i & 1 ? 0.5f : -0.5f, i & 2 ? 0.5f : -0.5f, i & 4 ? 0.5f : -0.5f});
    // Two triangles per face, in the order -z, +z, -y, +y, -x, +x.
    indices = {0, 1, 3, 0, 3, 2, 4, 6, 7, 4, 7, 5, 0, 4, 5, 0, 5, 1, 2, 3, 7, 2, 7, 6, 0, 2, 6, 0, 6, 4, 1, 5, 7, 1, 7, 3};
}

// A 40 m square floor of triangles whose top is at y = 0.
engine::GameObject& meshFloor(engine::World& world) {
    engine::GameObject& floor = world.createObject("floor");
    floor.transform().setLocalScale({40, 1, 40});
    // The cube is one unit tall and its y scale is 1, so a centre at -0.5 puts the top at -0.5 +
    // 0.5 = 0.
    floor.transform().setPosition({0, -0.5f, 0});
    std::vector<Vec3> v;
    std::vector<uint32_t> i;
    unitCube(v, i);
    floor.addComponent<engine::MeshCollider>().setMesh(v, i);
    return floor;
}

TEST_F(PhysicsTest, EachShapeRestsAtItsOwnHeight) {
    ground();
    struct Case {
        const char* name;
        float restY;
    };
    // The expected height is the distance from the centre to the lowest point: the radius for the
    // sphere, half the full height (3 / 2 = 1.5, caps included) for the standing capsule, and the
    // radius alone once it lies down.
    const Case cases[] = {{"box", 0.5f}, {"sphere", 0.75f}, {"capsule", 1.5f}, {"lying capsule", 0.5f}, {"hull", 0.5f}};
    std::vector<engine::GameObject*> objects;
    float x = -10.0f;
    for (const Case& c : cases) {
        engine::GameObject& o = world().createObject(c.name);
        o.transform().setPosition({x, 3, 0});
        // Five metres apart, from x = -10 to 10, so that no body touches its neighbour while
        // falling or settling.
        x += 5.0f;
        o.addComponent<engine::RigidBody>();
        // Held as a std::string so that == below compares the text; on two const char* it would
        // compare addresses.
        const std::string name = c.name;
        if (name == "box") o.addComponent<engine::BoxCollider>();
        if (name == "sphere") o.addComponent<engine::SphereCollider>().setRadius(0.75f);
        if (name == "capsule" || name == "lying capsule") {
            auto& capsule = o.addComponent<engine::CapsuleCollider>();
            capsule.setRadius(0.5f);
            capsule.setHeight(3.0f);
            if (name == "lying capsule") capsule.setDirection(0);
        }
        if (name == "hull") {
            std::vector<Vec3> v;
            std::vector<uint32_t> i;
            unitCube(v, i);
            auto& mesh = o.addComponent<engine::MeshCollider>();
            mesh.setMesh(v, i);
            // Bullet's triangle mesh shapes are meant for static objects, so a mesh on a moving
            // body has to be convex.
            mesh.setConvex(true);
        }
        objects.push_back(&o);
    }
    seconds(3);
    // `objects` was filled in the order of `cases`, so one index serves both.
    for (size_t i = 0; i < objects.size(); ++i)
        EXPECT_NEAR(objects[i]->transform().position().y, cases[i].restY, 0.04f) << cases[i].name;
}

TEST_F(PhysicsTest, TriangleMeshGroundAndScaledColliders) {
    meshFloor(world());
    // Scale 2: a two-metre box, resting with its centre one metre up.
    engine::GameObject& b = box("big", {3, 3, 0});
    b.transform().setLocalScale({2, 2, 2});
    seconds(3);
    EXPECT_NEAR(b.transform().position().y, 1.0f, 0.04f);
}

// A course's meshes get their trees while the scene loads, not in the first frame it is played.
TEST_F(PhysicsTest, ASceneLoadedIsInThePhysicsWorldBeforeItsFirstFrame) {
    eng().scenes().registerScene({"Course", {}, [](engine::World& w) {
                                      meshFloor(w);
                                      w.createObject("post").addComponent<engine::BoxCollider>();
                                  }});
    eng().scenes().loadNow(*eng().scenes().indexOf("Course"));
    // The floor and the post, counted with no frame run since the load.
    EXPECT_EQ(engine::bullet::dynamicsWorld(physics)->getNumCollisionObjects(), 2);
    // What comes after still joins them, from where code put it.
    engine::GameObject& crate = box("crate", {12, 3, 0});
    seconds(3);
    // A box landing on triangles slides a little.
    EXPECT_NEAR(crate.transform().position().x, 12.0f, 0.5f);
    EXPECT_NEAR(crate.transform().position().y, 0.5f, 0.04f);
    EXPECT_EQ(engine::bullet::dynamicsWorld(physics)->getNumCollisionObjects(), 3);
}

TEST_F(PhysicsTest, RaycastFindsTheChildColliderAndSkipsTriggers) {
    engine::GameObject& g = ground();
    engine::GameObject& root = world().createObject("cart");
    root.transform().setPosition({0, 2, 0});
    auto& body = root.addComponent<engine::RigidBody>();
    // Kinematic, so the cart stays at y = 2 instead of falling before the rays are cast.
    body.setKinematic(true);
    engine::GameObject& left = world().createObject("left", &root);
    left.transform().setLocalPosition({-1, 0, 0});
    auto& leftBox = left.addComponent<engine::BoxCollider>();
    engine::GameObject& right = world().createObject("right", &root);
    right.transform().setLocalPosition({1, 0, 0});
    auto& rightBox = right.addComponent<engine::SphereCollider>();
    engine::GameObject& fog = world().createObject("fog");
    fog.transform().setPosition({0, 5, 0});
    auto& fogBox = fog.addComponent<engine::BoxCollider>();
    fogBox.setSize({10, 1, 10});
    fogBox.setTrigger(true);
    frames(1);

    engine::RaycastHit hit;
    // This ray goes through the fog first (y from 4.5 to 5.5), so a hit on the sphere shows that
    // triggers are skipped by default.
    ASSERT_TRUE(engine::Physics::raycast({1, 10, 0}, {0, -1, 0}, 20.0f, hit));
    EXPECT_EQ(hit.collider, &rightBox);
    EXPECT_EQ(hit.rigidBody, &body);
    // The sphere's centre is at y = 2 and its radius is 0.5, so the top is at 2.5, and 10 - 2.5
    // gives the distance of 7.5.
    EXPECT_NEAR(hit.point.y, 2.5f, 1e-3f);
    EXPECT_NEAR(hit.distance, 7.5f, 1e-3f);
    EXPECT_NEAR(hit.normal.y, 1.0f, 1e-3f);
    ASSERT_TRUE(engine::Physics::raycast({-1, 10, 0}, {0, -1, 0}, 20.0f, hit));
    EXPECT_EQ(hit.collider, &leftBox);
    // The last argument lets triggers count, and the fog lies above the left box, so it is now the
    // nearest hit.
    ASSERT_TRUE(engine::Physics::raycast({-1, 10, 0}, {0, -1, 0}, 20.0f, hit, true));
    EXPECT_EQ(hit.collider, &fogBox);
    ASSERT_TRUE(engine::Physics::raycast({5, 10, 0}, {0, -2, 0}, 20.0f, hit));
    EXPECT_EQ(hit.collider, g.getComponent<engine::BoxCollider>());
    EXPECT_EQ(hit.rigidBody, nullptr);
    EXPECT_FALSE(engine::Physics::raycast({5, 10, 0}, {0, -1, 0}, 5.0f, hit)) << "the ground is beyond reach";

    // Moving a static collider's object moves the collider (from the next step on).
    g.transform().setPosition({100, -0.5f, 0});
    frames(1);
    EXPECT_FALSE(engine::Physics::raycast({5, 10, 0}, {0, -1, 0}, 20.0f, hit));
    EXPECT_TRUE(engine::Physics::raycast({100, 10, 0}, {0, -1, 0}, 20.0f, hit));
    // So does moving an object above it, or putting it under another one.
    engine::GameObject& stand = world().createObject("stand");
    g.setParent(&stand, true);
    stand.transform().setPosition({0, 0, 30});
    frames(1);
    EXPECT_FALSE(engine::Physics::raycast({100, 10, 0}, {0, -1, 0}, 20.0f, hit));
    EXPECT_TRUE(engine::Physics::raycast({100, 10, 30}, {0, -1, 0}, 20.0f, hit));
    engine::GameObject& shelf = world().createObject("shelf");
    shelf.transform().setPosition({0, 0, -30});
    // Lets the physics settle with the shelf in place, so that the change seen next comes from the
    // new parent alone.
    frames(1);
    // With false the local position (100, -0.5, 0) is kept, so the ground jumps from z = 30 to z =
    // -30. Keeping the world position would have left it at 30.
    g.setParent(&shelf, false);
    frames(1);
    EXPECT_FALSE(engine::Physics::raycast({100, 10, 30}, {0, -1, 0}, 20.0f, hit));
    EXPECT_TRUE(engine::Physics::raycast({100, 10, -30}, {0, -1, 0}, 20.0f, hit));
    // And a kinematic body's object carries its colliders along.
    root.transform().setPosition({50, 2, 0});
    frames(1);
    ASSERT_TRUE(engine::Physics::raycast({51, 10, 0}, {0, -1, 0}, 20.0f, hit));
    EXPECT_EQ(hit.collider, &rightBox);
}

// A ray across the scenery alone (a line of sight) passes through every body, moving or kinematic, and
// every trigger, to the static collider behind them.
TEST_F(PhysicsTest, AStaticRayPassesThroughBodiesAndTriggersToTheScenery) {
    engine::GameObject& g = ground();
    engine::GameObject& cart = world().createObject("cart");
    cart.transform().setPosition({0, 2, 0});
    cart.addComponent<engine::RigidBody>().setKinematic(true);
    cart.addComponent<engine::BoxCollider>().setSize({2, 1, 2});
    engine::GameObject& crate = box("crate", {4, 0.5f, 0});
    engine::GameObject& fog = world().createObject("fog");
    fog.transform().setPosition({0, 5, 0});
    auto& fogBox = fog.addComponent<engine::BoxCollider>();
    fogBox.setSize({20, 1, 20});
    fogBox.setTrigger(true);
    frames(1);

    // At x = 0 the ray meets the kinematic cart, at x = 4 the moving crate; the fog hangs over
    // both.
    for (float x : {0.0f, 4.0f}) {
        SCOPED_TRACE("x = " + std::to_string(x));
        engine::RaycastHit hit;
        ASSERT_TRUE(engine::Physics::raycast({x, 10, 0}, {0, -1, 0}, 20.0f, hit));
        EXPECT_NE(hit.rigidBody, nullptr) << "an ordinary ray stops at the body";
        ASSERT_TRUE(engine::Physics::raycastStatic({x, 10, 0}, {0, -1, 0}, 20.0f, hit));
        EXPECT_EQ(hit.collider, g.getComponent<engine::BoxCollider>());
        EXPECT_EQ(hit.rigidBody, nullptr);
        EXPECT_NEAR(hit.distance, 10.0f, 1e-3f);
    }
    // Along the ground, through the crate: nothing static.
    engine::RaycastHit hit;
    // At y = 0.5 the ray runs above the ground's top and below the cart (from y = 1.5), so the
    // crate is the one thing in its way.
    ASSERT_TRUE(engine::Physics::raycast({-10, 0.5f, 0}, {1, 0, 0}, 30.0f, hit));
    EXPECT_EQ(&hit.collider->gameObject(), &crate);
    EXPECT_FALSE(engine::Physics::raycastStatic({-10, 0.5f, 0}, {1, 0, 0}, 30.0f, hit));
}

TEST_F(PhysicsTest, ForcesImpulsesAndBulletAccess) {
    engine::GameObject& b = box("puck", {0, 10, 0}, 2.0f);
    auto& body = *b.getComponent<engine::RigidBody>();
    // Without gravity, the velocities read below come from the impulse and the force alone.
    body.setUseGravity(false);
    frames(1);
    body.addImpulse({4, 0, 0});  // 2 kg: 2 m/s at once
    EXPECT_NEAR(body.velocity().x, 2.0f, 1e-4f);
    // A force lasts one step: 120 N on 2 kg for 1/120 s adds 0.5 m/s.
    struct Push : engine::Behaviour<Push> {
        engine::RigidBody* target = nullptr;
        bool done = false;
        void fixedUpdate() override {
            // Two frames may hold several fixed steps; the flag limits the push to the first, or
            // the speed would grow by 0.5 m/s with every step.
            if (!done) target->addForce({0, 0, 120});
            done = true;
        }
    };
    b.addComponent<Push>().target = &body;
    frames(2);
    EXPECT_NEAR(body.velocity().z, 0.5f, 1e-3f);

    btRigidBody* raw = engine::bullet::rigidBody(body);
    ASSERT_NE(raw, nullptr);
    EXPECT_NEAR(1.0f / raw->getInvMass(), 2.0f, 1e-4f);
    // Bullet gives an object its broadphase handle when it is added to a world, so this holds when
    // the body is in one; with no handle the world would be compared with null.
    EXPECT_EQ(engine::bullet::dynamicsWorld(), raw->getBroadphaseHandle() ? engine::bullet::dynamicsWorld() : nullptr);
    // The btRigidBody survives a change of its colliders and of the kinematic switch.
    b.addComponent<engine::SphereCollider>().setCenter({0, 1, 0});
    body.setKinematic(true);
    frames(1);
    EXPECT_EQ(engine::bullet::rigidBody(body), raw);
    b.setActive(false);
    // No frame runs after the object is switched off: the lookup gives null at once.
    EXPECT_EQ(engine::bullet::rigidBody(body), nullptr);
}

TEST_F(PhysicsTest, CentreOfMassLeavesTheObjectWhereItIs) {
    ground();
    engine::GameObject& b = box("low", {0, 0.5f, 0}, 10.0f);
    // The mass centre now lies 0.1 m above the ground (0.5 - 0.4). If the object's position were
    // taken from it without undoing the offset, y would read about 0.1 instead of 0.5.
    b.getComponent<engine::RigidBody>()->setCenterOfMass({0, -0.4f, 0});
    seconds(1);
    EXPECT_NEAR(b.transform().position().y, 0.5f, 0.03f);
    EXPECT_NEAR(b.transform().position().x, 0.0f, 1e-3f);
}

}  // namespace
