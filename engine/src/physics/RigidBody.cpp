/*
 * Keeps a body's settings in its own fields and hands motion to the Bullet body that the physics
 * world holds while the component is enabled. Changes of mass, kinematic state, gravity use or
 * centre of mass only queue a rebuild, which reads the fields later. Velocity and force calls act
 * on Bullet directly, through a lookup that settles queued changes first.
 */
#include "engine/physics/RigidBody.h"

#include "physics/BulletConvert.h"
#include "physics/PhysicsLookup.h"

namespace engine {

namespace {
btRigidBody* bulletOf(const RigidBody& body) {
    physics::PhysicsWorld* world = physics::worldOf(body);
    return world ? world->bulletBody(body) : nullptr;
}
}  // namespace

// While addBody runs, the body is not yet registered, so velocity() falls back to the stored
// fields and these seed the new Bullet body.
void RigidBody::onEnable() {
    if (physics::PhysicsWorld* world = physics::worldOf(*this)) world->addBody(*this);
}

// The velocities must be read before removeBody destroys the Bullet body. currentBody is used so
// that leaving does not trigger a rebuild.
void RigidBody::onDisable() {
    physics::PhysicsWorld* world = physics::worldOf(*this);
    if (!world) return;
    // Re-enabled, it carries on at the velocity it left with.
    if (const btRigidBody* body = world->currentBody(*this)) {
        velocity_ = physics::toVec3(body->getLinearVelocity());
        angularVelocity_ = physics::toVec3(body->getAngularVelocity());
    }
    world->removeBody(*this);
}

// A disabled body needs no rebuild: enabling queues one that reads every field.
void RigidBody::changed() {
    if (!isActiveAndEnabled()) return;
    if (physics::PhysicsWorld* world = physics::worldOf(*this)) world->bodyChanged(*this);
}

void RigidBody::setMass(float mass) {
    mass_ = mass;
    changed();
}
// No rebuild is needed, as each step reads the drag afresh. At zero or more, the factor 1 / (1 +
// dt * drag) never speeds a body up: drag 2 at dt 0.02 gives about 0.96.
void RigidBody::setDrag(float drag) { drag_ = drag < 0.0f ? 0.0f : drag; }
void RigidBody::setAngularDrag(float drag) { angularDrag_ = drag < 0.0f ? 0.0f : drag; }
void RigidBody::setKinematic(bool kinematic) {
    if (kinematic_ == kinematic) return;
    kinematic_ = kinematic;
    changed();
}
void RigidBody::setUseGravity(bool use) {
    if (useGravity_ == use) return;
    useGravity_ = use;
    changed();
}
void RigidBody::setCenterOfMass(const Vec3& local) {
    centerOfMass_ = local;
    changed();
}

bool RigidBody::inWorld() const { return bulletOf(*this) != nullptr; }

Vec3 RigidBody::velocity() const {
    const btRigidBody* body = bulletOf(*this);
    return body ? physics::toVec3(body->getLinearVelocity()) : velocity_;
}

void RigidBody::setVelocity(const Vec3& velocity) {
    velocity_ = velocity;
    if (btRigidBody* body = bulletOf(*this)) {
        body->setLinearVelocity(physics::toBt(velocity));
        // A sleeping body would not be moved by the step, whatever its velocity.
        body->activate(true);
    }
}

Vec3 RigidBody::angularVelocity() const {
    const btRigidBody* body = bulletOf(*this);
    return body ? physics::toVec3(body->getAngularVelocity()) : angularVelocity_;
}

void RigidBody::setAngularVelocity(const Vec3& velocity) {
    angularVelocity_ = velocity;
    if (btRigidBody* body = bulletOf(*this)) {
        body->setAngularVelocity(physics::toBt(velocity));
        body->activate(true);
    }
}

// The lookup applies a pending mass first: after setMass(2), an impulse of 10 adds 5 to the
// velocity at once, while a force acts over the next step.
void RigidBody::addForce(const Vec3& force, ForceMode mode) {
    btRigidBody* body = bulletOf(*this);
    if (!body || kinematic_) return;
    body->activate(true);
    if (mode == ForceMode::Impulse)
        body->applyCentralImpulse(physics::toBt(force));
    else
        body->applyCentralForce(physics::toBt(force));
}

void RigidBody::addForceAtPosition(const Vec3& force, const Vec3& worldPoint, ForceMode mode) {
    btRigidBody* body = bulletOf(*this);
    if (!body || kinematic_) return;
    body->activate(true);
    // Bullet wants the offset from the centre of mass in world axes, not the world point.
    const btVector3 arm = physics::toBt(worldPoint) - body->getCenterOfMassPosition();
    if (mode == ForceMode::Impulse)
        body->applyImpulse(physics::toBt(force), arm);
    else
        body->applyForce(physics::toBt(force), arm);
}

void RigidBody::addTorque(const Vec3& torque, ForceMode mode) {
    btRigidBody* body = bulletOf(*this);
    if (!body || kinematic_) return;
    body->activate(true);
    if (mode == ForceMode::Impulse)
        body->applyTorqueImpulse(physics::toBt(torque));
    else
        body->applyTorque(physics::toBt(torque));
}

}  // namespace engine
