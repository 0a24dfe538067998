/*
 * Gives access to the Bullet objects behind the engine's physics and casts the wheel rays of
 * Bullet vehicles. The lookups return nullptr when there is no physics world to ask. castRay()
 * runs a closest-hit query through SolidClosest and copies the hit into the form btRaycastVehicle
 * reads.
 */
#include "engine/physics/BulletAccess.h"

#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/RigidBody.h"
#include "physics/PhysicsLookup.h"

namespace engine::bullet {

btDiscreteDynamicsWorld* dynamicsWorld() {
    PhysicsSystem* physics = PhysicsSystem::current();
    return physics ? dynamicsWorld(*physics) : nullptr;
}

btDiscreteDynamicsWorld* dynamicsWorld(PhysicsSystem& physics) { return &physics.world().dynamics(); }

btRigidBody* rigidBody(const RigidBody& body) {
    physics::PhysicsWorld* world = physics::worldOf(body);
    return world ? world->bulletBody(body) : nullptr;
}

namespace {
// The nearest hit on something solid that is not the chassis.
struct SolidClosest final : btCollisionWorld::ClosestRayResultCallback {
    SolidClosest(const btVector3& from, const btVector3& to, const btCollisionObject* skip)
        : ClosestRayResultCallback(from, to), skip_(skip) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        // Rejecting an object here keeps it from becoming the closest hit, so a trigger volume
        // above the road does not hide the road. The base class still applies the collision filter
        // groups.
        return object != skip_ && object->hasContactResponse() && ClosestRayResultCallback::needsCollision(proxy);
    }
    const btCollisionObject* skip_;
};
}  // namespace

void* SolidVehicleRaycaster::castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) {
    SolidClosest ray(from, to, chassis_);
    world_.rayTest(from, to, ray);
    if (!ray.hasHit()) return nullptr;
    const btRigidBody* body = btRigidBody::upcast(ray.m_collisionObject);
    // The vehicle takes nullptr as a wheel in the air, and the result stays unwritten.
    if (!body) return nullptr;
    result.m_hitPointInWorld = ray.m_hitPointWorld;
    result.m_hitNormalInWorld = ray.m_hitNormalWorld;
    result.m_hitNormalInWorld.normalize();
    // Runs from 0 at `from` to 1 at `to`: a hit 0.5 along a ray of length 2 gives 0.25.
    result.m_distFraction = ray.m_closestHitFraction;
    // btRaycastVehicle resolves wheel friction against this body.
    return const_cast<btRigidBody*>(body);
}

}  // namespace engine::bullet
