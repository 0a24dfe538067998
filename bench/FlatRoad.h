#pragma once
// A long flat road with one of the catalogue's trucks on it, on real Bullet physics stepped at 1/120 s:
// the handling and steering benches drive it with scripted input.

#include <functional>

#include "vehicle/VehicleController.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSystem.h"
#include "trucks/TruckTemplate.h"

namespace bench_support {

struct FlatRoad {
    engine::Engine engine;
    engine::PhysicsSystem physics;
    vehicle::VehicleController* truck = nullptr;

    static engine::EngineConfig config() {
        engine::EngineConfig c;
        c.clockSource = std::make_unique<engine::FixedStepClockSource>(1.0 / 120.0);
        return c;
    }
    explicit FlatRoad(int truckIndex) : engine(config()), physics(engine) {
        engine::World& world = engine.world();
        engine.scenes().registerScene({"Road", {}, {}});
        engine.scenes().loadNow(0);
        engine::GameObject& ground = world.createObject("road");
        auto& floor = ground.addComponent<engine::BoxCollider>();
        floor.setCenter({0, -0.5f, 500});
        floor.setSize({1200, 1, 1200});  // long enough for 20 s flat out, wide enough to turn on
        engine::GameObject& made = world.instantiate(content::buildTruckTemplate(world, truckIndex));
        truck = made.getComponent<vehicle::VehicleController>();
        engine.runFrames(120);  // settled on its wheels
    }
    double now() { return engine.clock().time(); }
    void drive(float throttle, float brake) {
        vehicle::DriverInput input;
        input.throttle = throttle;
        input.brake = brake;
        truck->setScriptedInput(input);
    }
    // Runs until `done` or `limit` seconds; the seconds taken.
    double runUntil(const std::function<bool()>& done, double limit) {
        const double start = now();
        while (!done() && now() - start < limit) engine.runFrame();
        return now() - start;
    }
    float speed() const { return truck->forwardSpeed(); }
};

}  // namespace bench_support
