// The box around a truck's colliders, in the truck's own frame: a turned part, a part's scale and a
// sphere all count as they stand, and the clearance and exit distance the camera keeps to it are
// measured from that box, whichever way the truck faces.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "vehicle/TruckBounds.h"
#include "engine/EngineFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"

namespace {

using engine::Vec3;

// How far the turned roof block reaches to either side: (1 + 0.5) cos 45.
const float kRoofHalfWidth = 1.5f * std::sqrt(0.5f);

class TruckBoundsTest : public testing_support::EngineTest {
protected:
    // A truck at (10, 0, 5) facing 90 degrees: a 2 x 1 x 4 body, a 2 x 1 x 1 block turned 45 degrees
    // about Y on its roof (wider than the body across), a sphere of radius 0.5 at its front below a part
    // scaled by 2.
    void SetUp() override {
        truck = &world().createObject("truck");
        truck->transform().setPosition({10, 0, 5});
        truck->transform().setEulerAngles({0, 90, 0});
        engine::GameObject& body = world().createObject("body", truck);
        body.addComponent<engine::BoxCollider>().setSize({2, 1, 4});
        engine::GameObject& roof = world().createObject("roof", truck);
        roof.transform().setLocalPosition({0, 1, 0});
        roof.transform().setLocalEulerAngles({0, 45, 0});
        roof.addComponent<engine::BoxCollider>().setSize({2, 1, 1});
        engine::GameObject& front = world().createObject("front", truck);
        front.transform().setLocalPosition({0, 0, 2});
        front.transform().setLocalScale(Vec3(2.0f));
        front.addComponent<engine::SphereCollider>().setRadius(0.5f);
    }
    // A point given in the truck's frame, in the world.
    Vec3 world(const Vec3& local) const { return truck->transform().transformPoint(local); }

    engine::GameObject* truck = nullptr;
    using testing_support::EngineTest::world;
};

TEST_F(TruckBoundsTest, HoldsEveryPartAsItStands) {
    vehicle::TruckBounds box(truck->transform());
    EXPECT_TRUE(box.empty());
    box.add(*truck);
    EXPECT_NEAR(box.low().x, -kRoofHalfWidth, 1e-4f) << "the turned block's corner";
    EXPECT_NEAR(box.high().x, kRoofHalfWidth, 1e-4f);
    EXPECT_NEAR(box.low().y, -1.0f, 1e-4f) << "the scaled sphere reaches 1 m down";
    EXPECT_NEAR(box.high().y, 1.5f, 1e-4f) << "the roof's block";
    EXPECT_NEAR(box.low().z, -2.0f, 1e-4f);
    EXPECT_NEAR(box.high().z, 3.0f, 1e-4f) << "the scaled sphere's front";
    const Vec3 centre = box.centre();
    const Vec3 expected = world({0, 0.25f, 0.5f});
    EXPECT_NEAR(glm::distance(centre, expected), 0.0f, 1e-4f);
}

struct Point {
    const char* name;
    Vec3 local;       // in the truck's frame
    float clearance;  // to the box, negative inside
};

class TruckClearanceTest : public TruckBoundsTest, public ::testing::WithParamInterface<Point> {};

TEST_P(TruckClearanceTest, IsTheDistanceToTheBoxOrMinusTheDepthInIt) {
    vehicle::TruckBounds box(truck->transform());
    box.add(*truck);
    EXPECT_NEAR(box.clearance(world(GetParam().local)), GetParam().clearance, 1e-4f);
}

// The box runs x -1.06..1.06, y -1..1.5, z -2..3.
INSTANTIATE_TEST_SUITE_P(Points, TruckClearanceTest,
                         ::testing::Values(Point{"behind", {0, 0, -5}, 3.0f}, Point{"above", {0, 4, 0}, 2.5f},
                                           Point{"off an edge", {0, 5.5f, 6}, 5.0f}, Point{"on a face", {0, 1.5f, 0}, 0.0f},
                                           Point{"inside", {0, 0, 2.5f}, -0.5f}, Point{"deep inside", {0, 0.25f, 0.5f}, -kRoofHalfWidth}),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             std::replace(name.begin(), name.end(), ' ', '_');
                             return name;
                         });

TEST_F(TruckBoundsTest, ARayLeavesTheGrownBoxWhereItsLastFaceIs) {
    vehicle::TruckBounds box(truck->transform());
    box.add(*truck);
    const Vec3 centre = box.centre();  // (0, 0.25, 0.5) in the truck's frame
    const Vec3 back = truck->transform().transformDirection({0, 0, -1});
    const Vec3 up = truck->transform().transformDirection({0, 1, 0});
    EXPECT_NEAR(box.exitDistance(centre, back, 2.0f), 4.5f, 1e-4f) << "0.5 to z = -2, and 2 more";
    EXPECT_NEAR(box.exitDistance(centre, up, 0.0f), 1.25f, 1e-4f);
    const Vec3 slant = glm::normalize(back + up);
    EXPECT_NEAR(box.exitDistance(centre, slant, 1.0f), 2.25f * std::sqrt(2.0f), 1e-4f) << "the top face, grown, comes first";
    EXPECT_EQ(box.exitDistance(world({0, 5, 0}), back, 1.0f), 0.0f) << "a ray that never meets the box";
    EXPECT_EQ(box.exitDistance(world({0, 0, -10}), back, 1.0f), 0.0f) << "the box lies behind the ray";
}

}  // namespace
