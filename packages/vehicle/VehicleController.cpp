#include "VehicleController.h"

#include <algorithm>
#include <cmath>

#include "StandInDriver.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BulletAccess.h"
#include "engine/physics/RigidBody.h"

namespace vehicle {

namespace {
btVector3 bt(const engine::Vec3& v) { return {v.x, v.y, v.z}; }

// Rolling resistance and engine drag when the gas is let go, as a deceleration: the truck coasts a long
// way and comes to rest on the level.
constexpr float kCoastDeceleration = 1.0f;  // m/s2
// Pitch and roll damping while all wheels are off the ground, per second: landings stay upright.
constexpr float kAirSteadying = 1.6f;
}  // namespace

struct VehicleRig {
    btRigidBody* body = nullptr;
    btDiscreteDynamicsWorld* world = nullptr;
    std::unique_ptr<engine::bullet::SolidVehicleRaycaster> raycaster;
    std::unique_ptr<btRaycastVehicle> vehicle;
    btRaycastVehicle::btVehicleTuning tuning;
    // Root-local rest positions of the wheel centres, and the body's centre of mass.
    std::array<engine::Vec3, 4> wheelRest{};
    engine::Vec3 centreOfMass{0.0f};
    // From the rear axle to the front one, m.
    float wheelBase = 2.9f;
};

VehicleController::VehicleController(VehicleTuning tuning) : tuning_(tuning) {}

// A copy builds its own rig once it is in the world.
VehicleController::VehicleController(const VehicleController& other)
    : Behaviour(other), wheels(other.wheels), tuning_(other.tuning_), controlEnabled_(other.controlEnabled_) {}

VehicleController::~VehicleController() { dropRig(); }

void VehicleController::setControlEnabled(bool enabled) { controlEnabled_ = enabled; }

void VehicleController::start() {
    if (auto* rb = getComponent<engine::RigidBody>()) {
        rb->setMass(tuning_.mass);
        rb->setCenterOfMass({0.0f, tuning_.centreOfMassHeight, 0.0f});
    }
}

bool VehicleController::ensureRig() {
    auto* rb = getComponent<engine::RigidBody>();
    if (!rb || !rb->inWorld()) {
        dropRig();
        return false;
    }
    btRigidBody* body = engine::bullet::rigidBody(*rb);
    btDiscreteDynamicsWorld* world = engine::bullet::dynamicsWorld();
    if (rig_ && rig_->body == body && rig_->world == world) return true;
    dropRig();
    if (!body || !world) return false;

    auto rig = std::make_unique<VehicleRig>();
    rig->body = body;
    rig->world = world;
    rig->centreOfMass = rb->centerOfMass();
    rig->tuning.m_suspensionStiffness = tuning_.suspensionStiffness;
    const float critical = 2.0f * std::sqrt(tuning_.suspensionStiffness);
    rig->tuning.m_suspensionCompression = tuning_.dampingCompression * critical;
    rig->tuning.m_suspensionDamping = tuning_.dampingRelaxation * critical;
    rig->tuning.m_maxSuspensionTravelCm = tuning_.suspensionTravel * 200.0f;
    rig->tuning.m_frictionSlip = tuning_.grip;
    rig->tuning.m_maxSuspensionForce = 20.0f * tuning_.mass * 9.81f;
    rig->raycaster = std::make_unique<engine::bullet::SolidVehicleRaycaster>(*world, body);
    rig->vehicle = std::make_unique<btRaycastVehicle>(rig->tuning, body, rig->raycaster.get());
    rig->vehicle->setCoordinateSystem(0, 1, 2);
    const btVector3 down(0, -1, 0);
    const btVector3 axle(-1, 0, 0);
    for (int i = 0; i < 4; ++i) {
        const engine::Vec3 rest = wheels[i] ? wheels[i]->transform().localPosition() : engine::Vec3(0.0f);
        rig->wheelRest[i] = rest;
        // The wheel hangs its rest length below its hard point; the chassis frame sits at the centre of mass.
        const engine::Vec3 hardPoint = rest + engine::Vec3(0, tuning_.suspensionRest, 0) - rig->centreOfMass;
        btWheelInfo& w = rig->vehicle->addWheel(bt(hardPoint), down, axle, tuning_.suspensionRest,
                                                tuning_.wheelRadius, rig->tuning, i < 2);
        w.m_rollInfluence = tuning_.rollInfluence;
    }
    if (const float base = rig->wheelRest[0].z - rig->wheelRest[2].z; base > 0.5f) rig->wheelBase = base;
    body->setActivationState(DISABLE_DEACTIVATION);
    world->addAction(rig->vehicle.get());
    rig_ = std::move(rig);
    return true;
}

void VehicleController::dropRig() {
    if (!rig_) return;
    // The world may be gone already when the scene is torn down; only then is the action not there.
    if (rig_->world && engine::bullet::dynamicsWorld() == rig_->world) rig_->world->removeAction(rig_->vehicle.get());
    rig_.reset();
}

void VehicleController::onDisable() { dropRig(); }
void VehicleController::onDestroy() { dropRig(); }

float VehicleController::forwardSpeed() const {
    auto* rb = getComponent<engine::RigidBody>();
    if (!rb) return 0.0f;
    return glm::dot(rb->velocity(), transform().forward());
}

int VehicleController::wheelsOnGround() const {
    if (!rig_) return 0;
    int n = 0;
    for (int i = 0; i < rig_->vehicle->getNumWheels(); ++i)
        if (rig_->vehicle->getWheelInfo(i).m_raycastInfo.m_isInContact) ++n;
    return n;
}

bool VehicleController::grounded() const { return wheelsOnGround() > 0; }

void VehicleController::update() {
    if (!controlEnabled_)
        wanted_ = {};
    else if (hasScripted_)
        wanted_ = scripted_;
    else if (auto* driver = getComponent<StandInDriver>(); driver && driver->engaged())
        wanted_ = driver->drive(*this);
    else
        wanted_ = readPlayerInput();
    placeWheels();
}

void VehicleController::fixedUpdate() {
    if (!ensureRig()) return;
    // A release from kinematic (a revive) lets the body sleep again; a truck must never sleep.
    rig_->body->setActivationState(DISABLE_DEACTIVATION);
    const float dt = static_cast<float>(engine::Time::fixedDeltaTime());
    // The switch acts at once, also between this frame's update and its physics steps.
    if (!controlEnabled_) wanted_ = {};
    applyInput(dt);
    applyAntiRoll();
    steadyInAir(dt);
}

void VehicleController::applyInput(float dt) {
    applied_ = wanted_;
    btRaycastVehicle& v = *rig_->vehicle;
    const float speed = forwardSpeed();
    const float speedShare = std::clamp(std::abs(speed) / tuning_.topSpeed, 0.0f, 1.0f);

    float engineForce = 0.0f;
    // Brakes as forces per wheel (N); Bullet takes a wheel's brake as the largest impulse its rolling
    // friction may apply in one step, so they are handed over times the step.
    const float coast = tuning_.mass * kCoastDeceleration / 4.0f;
    float brake = coast;
    if (applied_.throttle > 0.0f) {
        if (speed < -0.5f) {
            brake = tuning_.brakeForce * applied_.throttle;
        } else {
            // Full pull from rest, none at the top speed.
            const float curve = std::clamp(1.0f - speedShare * speedShare, 0.0f, 1.0f);
            engineForce = tuning_.engineForce * applied_.throttle * (speed < tuning_.topSpeed ? curve : 0.0f);
            brake = 0.0f;
        }
    } else if (applied_.brake > 0.0f) {
        if (speed > 0.5f) {
            brake = tuning_.brakeForce * applied_.brake;
        } else if (speed > -tuning_.reverseSpeed) {
            engineForce = -0.45f * tuning_.engineForce * applied_.brake;
            brake = 0.0f;
        }
    }
    // Steering eases toward the wish and narrows with speed; a button's wish builds up and returns.
    const float wish = std::clamp(applied_.steer, -1.0f, 1.0f);
    float lock = tuning_.maxSteerDegrees * (1.0f - (1.0f - tuning_.steerAtTopSpeed) * speedShare);
    // Let go, the wheels return the way the last steer had them turned.
    if (wish != 0.0f) steeredByButtons_ = applied_.digitalSteer;
    if (steeredByButtons_) {
        const ButtonSteering& buttons = tuning_.buttonSteering;
        steering_ = buttons.step(steering_, wish, speed, dt);
        lock = buttons.lockDegrees(speed, rig_->wheelBase, lock);
    } else {
        const float step = tuning_.steerRate * dt;
        steering_ += std::clamp(wish - steering_, -step, step);
    }
    steeringDegrees_ = steering_ * lock;
    steeringLockDegrees_ = lock;
    const float angle = glm::radians(steeringDegrees_);

    for (int i = 0; i < 4; ++i) {
        v.applyEngineForce(engineForce / 4.0f, i);
        const bool rear = i >= 2;
        v.setBrake((applied_.handbrake && rear ? tuning_.brakeForce * 2.0f : brake) * dt, i);
        v.setSteeringValue(i < 2 ? angle : 0.0f, i);
    }
}

void VehicleController::applyAntiRoll() {
    btRaycastVehicle& v = *rig_->vehicle;
    const btVector3 up = rig_->body->getWorldTransform().getBasis().getColumn(1);
    for (int axle = 0; axle < 2; ++axle) {
        const btWheelInfo& left = v.getWheelInfo(axle * 2);
        const btWheelInfo& right = v.getWheelInfo(axle * 2 + 1);
        auto compression = [&](const btWheelInfo& w) {
            return w.m_raycastInfo.m_isInContact ? tuning_.suspensionRest - w.m_raycastInfo.m_suspensionLength : 0.0f;
        };
        const float force = (compression(left) - compression(right)) * tuning_.antiRoll;
        const btVector3 centre = rig_->body->getCenterOfMassPosition();
        rig_->body->applyForce(up * force, left.m_raycastInfo.m_hardPointWS - centre);
        rig_->body->applyForce(up * -force, right.m_raycastInfo.m_hardPointWS - centre);
    }
}

void VehicleController::steadyInAir(float dt) {
    if (wheelsOnGround() > 0) return;
    btRigidBody& body = *rig_->body;
    const btMatrix3x3& basis = body.getWorldTransform().getBasis();
    const btVector3 local = basis.transpose() * body.getAngularVelocity();
    const float keep = std::exp(-kAirSteadying * dt);
    body.setAngularVelocity(basis * btVector3(local.x() * keep, local.y(), local.z() * keep));
}

void VehicleController::placeWheels() {
    if (!rig_) return;
    btRaycastVehicle& v = *rig_->vehicle;
    for (int i = 0; i < 4 && i < v.getNumWheels(); ++i) {
        if (!wheels[i]) continue;
        const btWheelInfo& w = v.getWheelInfo(i);
        const float hang = w.m_raycastInfo.m_isInContact ? w.m_raycastInfo.m_suspensionLength : tuning_.suspensionRest;
        engine::Transform& t = wheels[i]->transform();
        t.setLocalPosition(rig_->wheelRest[i] + engine::Vec3(0, tuning_.suspensionRest - hang, 0));
        const engine::Quat steer = glm::angleAxis(w.m_steering, engine::Vec3(0, 1, 0));
        const engine::Quat spin = glm::angleAxis(w.m_rotation, engine::Vec3(1, 0, 0));
        t.setLocalRotation(steer * spin);
    }
}

}  // namespace vehicle
