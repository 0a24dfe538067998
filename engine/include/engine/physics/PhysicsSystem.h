#pragma once
// The physics world of one engine (Bullet underneath). Created with the engine, it adds itself to that
// engine's systems and serves the RigidBody and Collider components of that engine's scene.
//
// Every fixed step (1/120 s of game time, so none while the time scale is 0): kinematic bodies and
// moved static colliders are read from their objects, drag is applied, the world steps, a dynamic body
// the step carried deep into a kinematic one is set back to touching it (never drawn inside a moving
// hazard), dynamic bodies are written back to their objects, and the enter events of pairs that began
// touching in that step go to the components on both objects (and on their bodies' objects), on the
// main thread. A scene's colliders and bodies go into the world as the scene loads; those added later,
// at the next step.

#include <memory>

#include "engine/core/Engine.h"
#include "engine/physics/Physics.h"

namespace engine {

namespace physics {
class PhysicsWorld;
}

class PhysicsSystem final : public EngineSystem {
public:
    explicit PhysicsSystem(Engine& engine);
    ~PhysicsSystem() override;
    PhysicsSystem(const PhysicsSystem&) = delete;
    PhysicsSystem& operator=(const PhysicsSystem&) = delete;

    // The physics of that engine, or nullptr.
    static PhysicsSystem* of(const Engine& engine);
    // The current engine's, or nullptr when no engine runs or it has none.
    static PhysicsSystem* current();
    // The one serving that scene world, or nullptr.
    static PhysicsSystem* serving(const World& world);

    Engine& engine() const { return *engine_; }
    physics::PhysicsWorld& world() { return *world_; }

    void fixedStep(double dt) override;
    void beforeUpdate() override;
    void sceneBuilt() override;

    bool raycast(const Vec3& origin, const Vec3& direction, float maxDistance, RaycastHit& hit,
                 bool hitTriggers = false);
    bool raycastStatic(const Vec3& origin, const Vec3& direction, float maxDistance, RaycastHit& hit);
    float overlapDepth(const Collider& a, const Collider& b);
    Vec3 gravity() const;
    void setGravity(const Vec3& gravity);

private:
    Engine* engine_;
    std::unique_ptr<physics::PhysicsWorld> world_;
};

}  // namespace engine
