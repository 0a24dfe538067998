// One engine frame (1/60 s: two physics steps) with a truck driving on a course-sized static world:
// the ground, 200 static blocks around the road and a few ramps.

#include <benchmark/benchmark.h>

#include "vehicle/VehicleController.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSystem.h"
#include "trucks/TruckTemplate.h"

namespace {

// Sets the world up before the timed loop, so only runFrame() is measured. The iterations share
// that world at full throttle, each frame continuing from where the last left the truck.
void BM_FrameWithOneTruck(benchmark::State& state) {
    engine::EngineConfig config;
    config.clockSource = std::make_unique<engine::FixedStepClockSource>(1.0 / 60.0);
    engine::Engine engine(std::move(config));
    engine::PhysicsSystem physics(engine);
    engine::World& world = engine.world();
    engine.scenes().registerScene({"Course", {}, {}});
    engine.scenes().loadNow(0);
    engine::GameObject& ground = world.createObject("ground");
    auto& floor = ground.addComponent<engine::BoxCollider>();
    // Lowering the centre by half the 1 m thickness puts the ground's top face at y = 0.
    floor.setCenter({0, -0.5f, 0});
    floor.setSize({2000, 1, 2000});
    for (int i = 0; i < 200; ++i) {
        engine::GameObject& block = world.createObject("block");
        // Even blocks stand at x = -9 and odd ones at 9, from z = 0 to 995; the 2 m cubes rest on
        // the ground and leave x from -8 to 8 open.
        block.transform().setPosition({(i % 2 ? 9.0f : -9.0f), 1.0f, i * 5.0f});
        block.addComponent<engine::BoxCollider>().setSize({2, 2, 2});
    }
    for (int i = 0; i < 5; ++i) {
        engine::GameObject& ramp = world.createObject("ramp");
        ramp.transform().setPosition({0, 0.6f, 100.0f + i * 150.0f});
        ramp.transform().setEulerAngles({-8, 0, 0});
        ramp.addComponent<engine::BoxCollider>().setSize({8, 1, 10});
    }
    engine::GameObject& truck = world.instantiate(content::buildTruckTemplate(world, 0));
    auto* controller = truck.getComponent<vehicle::VehicleController>();
    vehicle::DriverInput gas;
    gas.throttle = 1.0f;
    controller->setScriptedInput(gas);
    // Half a simulated second runs untimed, which keeps the first frames after the truck's
    // creation out of the figures.
    engine.runFrames(30);
    for (auto _ : state) engine.runFrame();
}
BENCHMARK(BM_FrameWithOneTruck)->Unit(benchmark::kMicrosecond);

}  // namespace
