/*
 * Connects an engine to its Bullet world and gives game code free functions that need no system
 * pointer. Each system enters a shared registry on construction and leaves it on destruction;
 * lookups search that list by engine or by scene world. The free functions resolve the running
 * engine's system on every call and fall back to a neutral answer when there is none. Stepping
 * runs the simulation first, then delivers the contacts it found.
 */
#include "engine/physics/PhysicsSystem.h"

#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "physics/PhysicsWorld.h"

namespace engine {

namespace {
// Physics systems alive, newest last; each answers for its own engine.
std::vector<PhysicsSystem*>& registry() {
    static std::vector<PhysicsSystem*> systems;
    return systems;
}
}  // namespace

// Order between the two loops does not matter: adding a collider only queues it, and its owning
// body is looked up at the next placement, when every body found here is registered.
PhysicsSystem::PhysicsSystem(Engine& engine) : engine_(&engine), world_(std::make_unique<physics::PhysicsWorld>()) {
    engine.addSystem(*this);
    registry().push_back(this);
    // Components enabled before the physics existed join now.
    for (RigidBody* body : engine.world().findObjectsOfType<RigidBody>())
        if (body->isActiveAndEnabled()) world_->addBody(*body);
    for (Collider* collider : engine.world().findObjectsOfType<Collider>())
        if (collider->isActiveAndEnabled()) world_->addCollider(*collider);
}

// Leaves the registry before the members are destroyed, so no lookup returns a system whose world
// is already gone.
PhysicsSystem::~PhysicsSystem() {
    std::erase(registry(), this);
}

PhysicsSystem* PhysicsSystem::of(const Engine& engine) {
    auto& systems = registry();
    for (auto it = systems.rbegin(); it != systems.rend(); ++it)
        if (&(*it)->engine() == &engine) return *it;
    return nullptr;
}

PhysicsSystem* PhysicsSystem::serving(const World& world) {
    auto& systems = registry();
    for (auto it = systems.rbegin(); it != systems.rend(); ++it)
        if (&(*it)->engine().world() == &world) return *it;
    return nullptr;
}

PhysicsSystem* PhysicsSystem::current() { return Engine::running() ? of(Engine::current()) : nullptr; }

void PhysicsSystem::fixedStep(double dt) {
    world_->step(dt);
    // The enter events are moved out before delivery, so hooks run on a list the world no longer
    // holds, after the new poses are in the scene.
    physics::ContactTracker::deliver(world_->contacts().takeEnters());
}

void PhysicsSystem::beforeUpdate() { world_->frameStarted(); }

// A new scene's colliders go into the world as it loads: a course's triangle meshes get their trees
// then, not in the first frame the player drives.
void PhysicsSystem::sceneBuilt() { world_->placePending(); }

// The direction may have any length but zero: (0, 0, 2) with maxDistance 10 ends 10 units away. On
// false, `hit` keeps its old contents.
bool PhysicsSystem::raycast(const Vec3& origin, const Vec3& direction, float maxDistance, RaycastHit& hit,
                            bool hitTriggers) {
    return world_->raycast(origin, direction, maxDistance, hit,
                           hitTriggers ? physics::PhysicsWorld::RayStops::SolidAndTriggers : physics::PhysicsWorld::RayStops::Solid);
}

bool PhysicsSystem::raycastStatic(const Vec3& origin, const Vec3& direction, float maxDistance, RaycastHit& hit) {
    return world_->raycast(origin, direction, maxDistance, hit, physics::PhysicsWorld::RayStops::Static);
}

float PhysicsSystem::overlapDepth(const Collider& a, const Collider& b) { return world_->overlapDepth(a, b); }

Vec3 PhysicsSystem::gravity() const { return world_->gravity(); }
void PhysicsSystem::setGravity(const Vec3& gravity) { world_->setGravity(gravity); }

namespace Physics {

bool raycast(const Vec3& origin, const Vec3& direction, float maxDistance, RaycastHit& hit, bool hitTriggers) {
    PhysicsSystem* physics = PhysicsSystem::current();
    return physics && physics->raycast(origin, direction, maxDistance, hit, hitTriggers);
}

bool raycastStatic(const Vec3& origin, const Vec3& direction, float maxDistance, RaycastHit& hit) {
    PhysicsSystem* physics = PhysicsSystem::current();
    return physics && physics->raycastStatic(origin, direction, maxDistance, hit);
}

float overlapDepth(const Collider& a, const Collider& b) {
    PhysicsSystem* physics = PhysicsSystem::current();
    return physics ? physics->overlapDepth(a, b) : 0.0f;
}

Vec3 gravity() {
    PhysicsSystem* physics = PhysicsSystem::current();
    return physics ? physics->gravity() : Vec3(0.0f, kDefaultGravity, 0.0f);
}

void setGravity(const Vec3& gravity) {
    // Without a system the value is dropped, not remembered; a world made later starts from
    // kDefaultGravity.
    if (PhysicsSystem* physics = PhysicsSystem::current()) physics->setGravity(gravity);
}

}  // namespace Physics

}  // namespace engine
