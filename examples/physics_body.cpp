// A box dropped onto the ground with real Bullet physics: a static collider (no rigid body), a dynamic
// one (a rigid body with a mass), the physics system stepping with the engine's fixed updates, and a
// ray cast into the scene.

#include <cmath>
#include <cstdio>

#include "engine/core.h"
#include "engine/physics.h"

int main() {
    engine::EngineConfig config;
    config.clockSource = std::make_unique<engine::FixedStepClockSource>(1.0 / 60.0);
    engine::Engine engine(std::move(config));
    engine::PhysicsSystem physics(engine);
    engine.scenes().registerScene({"Drop", {}, [](engine::World& world) {
                                       engine::GameObject& ground = world.createObject("ground");
                                       ground.transform().setPosition({0, -0.5f, 0});
                                       ground.addComponent<engine::BoxCollider>().setSize({20, 1, 20});

                                       engine::GameObject& box = world.createObject("box");
                                       box.transform().setPosition({0, 4, 0});
                                       box.addComponent<engine::RigidBody>().setMass(2.0f);
                                       box.addComponent<engine::BoxCollider>();
                                   }});
    engine.scenes().loadNow(0);
    engine.runFrames(180);  // 3 s: it falls and comes to rest on the ground

    const float restY = engine.world().find("box")->transform().position().y;
    engine::RaycastHit hit;
    const bool seen = engine::Physics::raycast({0, 10, 0}, {0, -1, 0}, 20.0f, hit);
    std::printf("the box rests at y = %.3f; a ray from above meets %s at y = %.3f\n", restY,
                seen ? hit.collider->gameObject().name().c_str() : "nothing", seen ? hit.point.y : 0.0f);
    return std::fabs(restY - 0.5f) < 0.02f && seen && hit.collider->gameObject().name() == "box" ? 0 : 1;
}
