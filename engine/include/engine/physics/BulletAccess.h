#pragma once
// Raw Bullet for packages that build on the physics world (the truck's btRaycastVehicle). Game code
// never includes this: it sees RigidBody, Collider and Physics only.
//
// A RigidBody's btRigidBody exists while the body is in the world and keeps its identity while its
// colliders or its kinematic switch change; it is deleted when the RigidBody is disabled, so an action
// built on it (a vehicle) must leave the world in its own onDisable at the latest.

#include <btBulletDynamicsCommon.h>

namespace engine {

class PhysicsSystem;
class RigidBody;

namespace bullet {

// The current engine's physics world, or nullptr.
btDiscreteDynamicsWorld* dynamicsWorld();
btDiscreteDynamicsWorld* dynamicsWorld(PhysicsSystem& physics);
// nullptr while the body is not in the world.
btRigidBody* rigidBody(const RigidBody& body);

// Wheel rays for btRaycastVehicle: unlike btDefaultVehicleRaycaster, a trigger volume or the chassis
// itself on the way does not hide the ground below.
class SolidVehicleRaycaster final : public btVehicleRaycaster {
public:
    SolidVehicleRaycaster(btDynamicsWorld& world, const btCollisionObject* chassis)
        : world_(world), chassis_(chassis) {}
    void* castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) override;

private:
    btDynamicsWorld& world_;
    const btCollisionObject* chassis_;
};

}  // namespace bullet

}  // namespace engine
