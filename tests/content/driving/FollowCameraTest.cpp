// The driving camera in the shipped driving scene, built as the game builds it: it settles within the
// time its header states after the truck jumps to a new place, it swings over a wall that comes between
// it and the truck instead of coming in onto the truck, and boxed in by a wall and a roof it comes in
// only as far as it must, never within 2 m of the truck, never behind the wall.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "vehicle/FollowCamera.h"
#include "Scenes.h"
#include "vehicle/SceneryLine.h"
#include "vehicle/TruckBounds.h"
#include "vehicle/VehicleController.h"
#include "engine/EngineFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/RigidBody.h"

namespace {

using engine::Vec3;

// What the header states: settled to 2% of the step, within 0.5 s of a jump of the truck's place and
// within 1.9 s of a turn.
constexpr double kPlaceSettles = 0.5, kTurnSettles = 1.9;
constexpr float kSettledShare = 0.02f;
// What the camera keeps between the eye and the box around the truck.
constexpr float kTruckRoom = 2.0f;

class FollowCameraTest : public testing_support::EngineTest {
protected:
    FollowCameraTest() : physics(eng()) { content::registerScenes(eng().scenes()); }
    ~FollowCameraTest() override { engine_.reset(); }

    // Level 1 (a long straight road) with the truck at rest at its start.
    void open(int truckIndex) {
        eng().prefs().setInt("LevelNo", 1);
        eng().prefs().setInt("Tutorial", 1);
        eng().prefs().setInt("SelectedCar", truckIndex);
        eng().prefs().setInt("carspref" + std::to_string(truckIndex + 1), 0);
        eng().scenes().loadNow(1);
        frames(180);
        truck = world().findObjectOfType<vehicle::VehicleController>();
        eye = world().find("Main Camera");
        ASSERT_NE(truck, nullptr);
        ASSERT_NE(eye, nullptr);
        ASSERT_NE(world().findObjectOfType<vehicle::FollowCamera>(), nullptr);
    }

    vehicle::TruckBounds bounds() const {
        vehicle::TruckBounds box(truck->transform());
        box.add(truck->gameObject());
        return box;
    }

    // A static block in the truck's frame: centre and size in metres.
    void block(const char* name, const Vec3& centre, const Vec3& size) {
        engine::GameObject& wall = world().createObject(name);
        wall.transform().setPosition(truck->transform().transformPoint(centre));
        wall.transform().setRotation(truck->transform().rotation());
        wall.addComponent<engine::BoxCollider>().setSize(size);
    }

    // Where the eye is and the point it looks at 10 m on: a view has settled when both have.
    std::pair<Vec3, Vec3> view() const {
        const Vec3 at = eye->transform().position();
        return {at, at + eye->transform().forward() * 10.0f};
    }

    engine::PhysicsSystem physics;
    vehicle::VehicleController* truck = nullptr;
    engine::GameObject* eye = nullptr;
};

struct Step {
    const char* name;
    Vec3 offset;    // in the truck's frame
    float turn;     // degrees
    double settles;  // seconds, as stated
};

class FollowCameraSettleTest : public FollowCameraTest, public ::testing::WithParamInterface<Step> {};

TEST_P(FollowCameraSettleTest, SettlesWithinTheStatedTimeAfterAStep) {
    open(0);
    const Step& step = GetParam();
    const auto before = view();
    engine::Transform& at = truck->transform();
    at.setPositionAndRotation(at.transformPoint(step.offset), at.rotation() * engine::quatFromEuler({0, step.turn, 0}));
    auto* body = truck->getComponent<engine::RigidBody>();
    body->setVelocity(Vec3(0.0f));
    body->setAngularVelocity(Vec3(0.0f));

    std::vector<std::pair<Vec3, Vec3>> seen;
    for (int i = 0; i < 6 * 60; ++i) {
        frames(1);
        seen.push_back(view());
    }
    const auto rest = seen.back();
    const float travelled = std::max(glm::distance(before.first, rest.first), glm::distance(before.second, rest.second));
    ASSERT_GT(travelled, 1.0f) << "the step moved the view";
    size_t settled = seen.size();
    while (settled > 0 && glm::distance(seen[settled - 1].first, rest.first) <= kSettledShare * travelled &&
           glm::distance(seen[settled - 1].second, rest.second) <= kSettledShare * travelled)
        --settled;
    const double seconds = static_cast<double>(settled + 1) * testing_support::kFrame;
    std::printf("[ settle   ] %s: %.2f s (the view moved %.1f m)\n", step.name, seconds, travelled);
    EXPECT_LE(seconds, step.settles);
    // Damped, not sprung: it never passes its rest on the way there by more than the settled share.
    const float from = glm::distance(before.first, rest.first);
    for (const auto& v : seen) EXPECT_LE(glm::distance(v.first, before.first), from + kSettledShare * travelled);
}

INSTANTIATE_TEST_SUITE_P(Steps, FollowCameraSettleTest,
                         ::testing::Values(Step{"ahead", {0, 0, 10}, 0, kPlaceSettles},
                                           Step{"aside", {2.5f, 0, 0}, 0, kPlaceSettles},
                                           Step{"turned", {0, 0, 0}, 45, kTurnSettles},
                                           Step{"ahead and turned", {0, 0, 6}, -30, kTurnSettles}),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             std::replace(name.begin(), name.end(), ' ', '_');
                             return name;
                         });

// A wall across the road right behind the truck, higher than the eye: the eye goes up over it.
TEST_F(FollowCameraTest, SwingsUpOverAWallBehindTheTruckRatherThanComingIn) {
    open(0);
    const vehicle::TruckBounds box = bounds();
    const float wallZ = box.low().z - 2.5f;
    block("Wall", {0, 1.75f, wallZ}, {20, 3.5f, 0.5f});
    for (int i = 0; i < 90; ++i) {
        frames(1);
        const Vec3 at = eye->transform().position();
        EXPECT_FALSE(vehicle::sceneryBetween(at, bounds().centre())) << "frame " << i;
        EXPECT_GE(bounds().clearance(at), kTruckRoom) << "frame " << i;
    }
    const Vec3 local = truck->transform().inverseTransformPoint(eye->transform().position());
    EXPECT_LT(local.z, wallZ) << "the eye stays out behind the wall";
    EXPECT_GT(local.y, 3.5f) << "over it";
}

// Boxed in by a wall behind and a roof over the truck, no elevation sees it: the eye comes in along
// the line from the truck to in front of the wall, and no nearer to the truck than its room.
class FollowCameraBoxedInTest : public FollowCameraTest, public ::testing::WithParamInterface<int> {};

TEST_P(FollowCameraBoxedInTest, ComesInNoNearerThanTheTrucksRoom) {
    open(GetParam());
    const vehicle::TruckBounds box = bounds();
    const float wallZ = box.low().z - kTruckRoom - 1.5f;
    const float roofY = box.high().y + 1.0f;
    block("Wall", {0, 10, wallZ - 0.25f}, {20, 20, 0.5f});
    block("Roof", {0, roofY + 0.25f, 0}, {20, 0.5f, 2 * (box.high().z - wallZ) + 20});
    for (int i = 0; i < 90; ++i) {
        frames(1);
        const Vec3 at = eye->transform().position();
        EXPECT_FALSE(vehicle::sceneryBetween(at, bounds().centre())) << "frame " << i;
        EXPECT_GE(bounds().clearance(at), kTruckRoom - 0.01f) << "frame " << i;
        const Vec3 local = truck->transform().inverseTransformPoint(at);
        EXPECT_GT(local.z, wallZ) << "in front of the wall, frame " << i;
        EXPECT_LT(local.y, roofY) << "under the roof, frame " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(SmallAndBigTruck, FollowCameraBoxedInTest, ::testing::Values(0, 7));

}  // namespace
