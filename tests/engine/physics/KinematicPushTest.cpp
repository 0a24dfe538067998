// A kinematic body pushes what it meets as a solid and is never drawn inside it: moved by an animator
// in the physics steps, or met by a body at speed. How deep two colliders reach into each other is measured at
// the poses they are drawn at.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/physics/PhysicsFixture.h"

using namespace testing_support;
using engine::Vec3;

namespace {

class KinematicPushTest : public PhysicsTest {
protected:
    engine::GameObject& solid(const std::string& name, const Vec3& position, const Vec3& size) {
        engine::GameObject& o = world().createObject(name);
        o.transform().setPosition(position);
        o.addComponent<engine::BoxCollider>().setSize(size);
        return o;
    }

    // Heavy crates on the ground, each in a lane of its own a little further off than the last (so that one
    // of them is met just after a frame begins), and a kinematic block sliding into each at up to 6 m/s (a
    // tenth of a metre a frame): after every frame, how deep a block is drawn inside its crate, the deepest
    // of all, and how far the least pushed crate moved.
    float deepestWhilePushing(bool animatePhysics, float& leastMoved) {
        constexpr int kLanes = 6;
        std::vector<engine::GameObject*> crates, blocks;
        for (int lane = 0; lane < kLanes; ++lane) {
            const float z = 3.0f * static_cast<float>(lane);
            engine::GameObject& crate = world().createObject("crate");
            crate.transform().setPosition({1.3f + 0.017f * static_cast<float>(lane), 0.5f, z});
            crate.addComponent<engine::RigidBody>().setMass(400.0f);
            crate.addComponent<engine::BoxCollider>();
            engine::GameObject& block = world().createObject("block");
            block.transform().setPosition({0, 0.6f, z});
            block.addComponent<engine::BoxCollider>();
            block.addComponent<engine::RigidBody>().setKinematic(true);
            auto& animator = block.addComponent<engine::Animator>();
            animator.addState("Move", engine::ProceduralClip::slide({1, 0, 0}, 2.0f, 2.0f));
            animator.setAnimatePhysics(animatePhysics);
            crates.push_back(&crate);
            blocks.push_back(&block);
        }
        float deepest = 0.0f;
        // A quarter cycle: the block's whole way out, fastest at its start.
        for (int i = 0; i < 30; ++i) {
            frames(1);
            for (int lane = 0; lane < kLanes; ++lane)
                deepest = std::max(deepest, engine::Physics::overlapDepth(*blocks[lane]->getComponent<engine::BoxCollider>(),
                                                                         *crates[lane]->getComponent<engine::BoxCollider>()));
        }
        leastMoved = 1e9f;
        for (int lane = 0; lane < kLanes; ++lane)
            leastMoved = std::min(leastMoved, crates[lane]->transform().position().x - 1.3f - 0.017f * static_cast<float>(lane));
        return deepest;
    }
};

TEST_F(KinematicPushTest, HowDeepTwoCollidersReachIntoEachOther) {
    struct Case {
        Vec3 at;         // of the second, a unit box beside the first
        bool ball;       // the second a ball of radius 0.5 instead
        float depth;
    };
    const Case cases[] = {
        {{0.7f, 0, 0}, false, 0.3f},
        {{0, 0.9f, 0}, false, 0.1f},
        {{1.5f, 0, 0}, false, 0.0f},
        {{0.8f, 0, 0}, true, 0.2f},
        {{0, 0, 2.0f}, true, 0.0f},
    };
    engine::GameObject& a = solid("a", {0, 2, 0}, Vec3(1.0f));
    for (const Case& c : cases) {
        engine::GameObject& b = world().createObject("b");
        b.transform().setPosition(Vec3(0, 2, 0) + c.at);
        engine::Collider* shape = nullptr;
        if (c.ball)
            shape = &b.addComponent<engine::SphereCollider>();
        else
            shape = &b.addComponent<engine::BoxCollider>();
        frames(1);
        EXPECT_NEAR(engine::Physics::overlapDepth(*a.getComponent<engine::BoxCollider>(), *shape), c.depth, 0.005f)
            << c.at.x << ", " << c.at.y << ", " << c.at.z << (c.ball ? " (ball)" : "");
        world().destroy(b);
        frames(1);
    }
}

TEST_F(KinematicPushTest, TheDepthIsWhereTheObjectsStandNotWhereTheLastStepLeftThem) {
    engine::GameObject& a = solid("a", {0, 2, 0}, Vec3(1.0f));
    engine::GameObject& b = box("b", {3, 2, 0});
    b.getComponent<engine::RigidBody>()->setKinematic(true);
    frames(2);
    b.transform().setPosition({0.6f, 2, 0});
    EXPECT_NEAR(engine::Physics::overlapDepth(*a.getComponent<engine::BoxCollider>(), *b.getComponent<engine::BoxCollider>()),
                0.4f, 0.005f);
}

TEST_F(KinematicPushTest, AnAnimatedKinematicBlockPushesACrateWithoutBeingDrawnInsideIt) {
    ground();
    float moved = 0.0f;
    const float deepest = deepestWhilePushing(true, moved);
    EXPECT_LT(deepest, 0.01f);
    // Pushed ahead of its block, which ends 2 m out.
    EXPECT_GT(moved, 1.2f);
}

// Animated once a frame instead, a block jumps a frame's way at once, is drawn inside its crate, and the
// physics finds out a step later.
TEST_F(KinematicPushTest, AnimatedOnceAFrameTheSameBlockIsDrawnInsideTheCrate) {
    ground();
    float moved = 0.0f;
    EXPECT_GT(deepestWhilePushing(false, moved), 0.05f);
}

// A crate thrown at 15 m/s (an eighth of a metre a physics step) at a kinematic block that stands still:
// it stops against the block and is never drawn inside it, in any frame.
TEST_F(KinematicPushTest, ACrateThrownFastAtAKinematicBlockStopsAgainstItNeverInsideIt) {
    engine::GameObject& block = box("block", {0, 2, 0});
    block.getComponent<engine::RigidBody>()->setKinematic(true);
    for (float speed : {8.0f, 15.0f, 30.0f}) {
        engine::GameObject& crate = box("crate", {4.0f, 2, 0}, 400.0f);
        auto* body = crate.getComponent<engine::RigidBody>();
        body->setUseGravity(false);
        body->setVelocity({-speed, 0, 0});
        float deepest = 0.0f;
        for (int i = 0; i < 40; ++i) {
            frames(1);
            deepest = std::max(deepest, engine::Physics::overlapDepth(*block.getComponent<engine::BoxCollider>(),
                                                                     *crate.getComponent<engine::BoxCollider>()));
        }
        EXPECT_LT(deepest, 0.02f) << speed << " m/s";
        EXPECT_GT(crate.transform().position().x, 0.95f) << speed << " m/s: it went through";
        world().destroy(crate);
        frames(1);
    }
}

}  // namespace
