/*
 * Gives a vehicle test its ground and physics in the constructor; the test then calls makeTruck
 * and steps time with seconds.
 */
#pragma once
// A flat world with one truck on real Bullet physics, stepped headless at 1/60 s.

#include <cmath>

#include "vehicle/Autopilot.h"
#include "vehicle/VehicleController.h"
#include "engine/EngineFixture.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/RigidBody.h"

namespace testing_support {

class TruckTest : public EngineTest {
protected:
    // The scene registered here is loaded by index 0. The ground box is 1 m thick and centred at y
    // = -0.5, so its top lies at y = 0.
    TruckTest() : physics(eng()) {
        eng().scenes().registerScene({"Flat", {}, {}});
        eng().scenes().loadNow(0);
        engine::GameObject& ground = world().createObject("ground");
        ground.setTag("ground");
        ground.transform().setPosition({0, -0.5f, 0});
        ground.addComponent<engine::BoxCollider>().setSize({600, 1, 600});
    }
    // Destroys the engine while physics still exists; as a member, physics would otherwise go
    // before the base class's engine.
    ~TruckTest() override { engine_.reset(); }

    // The chassis box spans 0.3 to 1.1 m above the root. The wheels have no colliders, and their
    // order is the pair at z = 1.4, then the pair at z = -1.4, negative x first.
    vehicle::VehicleController& makeTruck(engine::Vec3 at = {0, 1.0f, 0}, float heading = 0) {
        engine::GameObject& root = world().createObject("Truck");
        root.transform().setPosition(at);
        root.transform().setEulerAngles({0, heading, 0});
        root.addComponent<engine::RigidBody>();
        engine::GameObject& colliders = world().createObject("Colliders", &root);
        engine::GameObject& chassis = world().createObject("Chassis", &colliders);
        chassis.setTag("Player");
        auto& box = chassis.addComponent<engine::BoxCollider>();
        box.setSize({1.9f, 0.8f, 4.4f});
        box.setCenter({0, 0.7f, 0});
        auto& truck = root.addComponent<vehicle::VehicleController>(vehicle::VehicleTuning{});
        const engine::Vec3 wheelAt[4] = {{-0.8f, 0, 1.4f}, {0.8f, 0, 1.4f}, {-0.8f, 0, -1.4f}, {0.8f, 0, -1.4f}};
        for (int i = 0; i < 4; ++i) {
            engine::GameObject& wheel = world().createObject("Wheel", &root);
            wheel.transform().setLocalPosition(wheelAt[i]);
            truck.wheels[i] = &wheel;
        }
        return truck;
    }
    // Rounds to whole frames: 0.1 s is 6.
    void seconds(double s) { frames(static_cast<int>(std::lround(s * 60))); }
    static float heading(const vehicle::VehicleController& t) { return t.transform().eulerAngles().y; }
    // 1 is upright, 0 on its side, -1 upside down.
    static float uprightness(const vehicle::VehicleController& t) { return t.transform().up().y; }

    engine::PhysicsSystem physics;
};

}  // namespace testing_support
