// The guard rails of the assembled pieces, in the driving scene as the game builds it: a truck that
// slides toward the edge where a stretch has rails (along a jump's landing) is kept on the road, while
// the same slide on a bare stretch of the same road ends in the sea.

#include <gtest/gtest.h>

#include <string>

#include "Scenes.h"
#include "vehicle/VehicleController.h"
#include "assembly/TrackPieces.h"
#include "engine/EngineFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/RigidBody.h"

namespace {

using engine::Vec3;

class GuardRailsTest : public testing_support::EngineTest {
protected:
    GuardRailsTest() : physics(eng()) { content::registerScenes(eng().scenes()); }
    ~GuardRailsTest() override { engine_.reset(); }

    vehicle::VehicleController& open(int levelNo) {
        eng().prefs().setInt("LevelNo", levelNo);
        eng().prefs().setInt("Tutorial", 1);
        eng().scenes().loadNow(1);
        frames(2);
        auto* truck = world().findObjectOfType<vehicle::VehicleController>();
        EXPECT_NE(truck, nullptr);
        return *truck;
    }

    engine::PhysicsSystem physics;
};

TEST_F(GuardRailsTest, ASlideTowardTheEdgeMeetsTheRailWhereTheStretchHasOne) {
    // Level 42 starts on the straight piece, along +X from the start, at sea level all the way: its
    // kicker's foot is 16 m on, the landing's rails run to about 46 m, the rest of the stretch up to the
    // far pad is bare.
    struct Case {
        const char* where;
        float along;
        bool kept;
    };
    for (const Case& c : {Case{"along the landing", 30.0f, true}, Case{"on the bare stretch", 52.0f, false}}) {
        SCOPED_TRACE(c.where);
        vehicle::VehicleController& truck = open(42);
        // Three metres off the middle, turned 60 degrees toward the edge (steeper than a kerb holds), full
        // gas for two seconds: at the edge in about three metres, and short of the obstacles further on.
        const Vec3 start = content::assembledStart() + Vec3(c.along, 0.6f, 3.0f);
        truck.transform().setPosition(start);
        truck.transform().setEulerAngles({0, 30, 0});
        if (auto* body = truck.getComponent<engine::RigidBody>()) body->setVelocity(Vec3(0.0f));
        truck.setScriptedInput({1.0f, 0.0f, 0.0f, false});
        frames(120);
        const Vec3 at = truck.transform().position();
        EXPECT_EQ(truck.controlEnabled(), c.kept) << "the truck stopped at " << at.x << ", " << at.y << ", " << at.z;
        EXPECT_EQ(at.y > 0.0f, c.kept) << "the truck stopped at " << at.x << ", " << at.y << ", " << at.z;
    }
}

}  // namespace
