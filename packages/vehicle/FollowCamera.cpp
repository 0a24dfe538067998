#include "FollowCamera.h"

#include <algorithm>
#include <cmath>

#include "VehicleController.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"

namespace vehicle {

namespace {
float ease(float rate, float dt) { return 1.0f - std::exp(-rate * dt); }
// The point the camera looks past: above the cab and any load, so the truck itself never stands in
// the way of the check below.
constexpr float kFocusHeight = 2.9f;
// Room kept between the camera and the scenery, and the closest it comes to the focus.
constexpr float kClearance = 0.4f;
constexpr float kNearest = 2.5f;
// Half the size of the view's near edge: the corners are checked as well as the centre.
constexpr float kViewHalfSize = 0.35f;
// At this speed (m/s) the camera stands furthest back and looks furthest ahead.
constexpr float kFullSpeed = 22.0f;
constexpr float kDrawBack = 0.15f;
constexpr float kLookAheadDegrees = 4.0f;
// A yaw rate (rad/s) at which the heading follows at its quickest.
constexpr float kBriskTurn = 0.8f;

// The distance from `from` toward `to` to the first piece of static scenery (moving bodies, the truck
// and its load included, are looked through), or the whole distance.
float clearDistance(const engine::Vec3& from, const engine::Vec3& to) {
    const engine::Vec3 way = to - from;
    const float length = glm::length(way);
    if (length < 1e-3f) return length;
    const engine::Vec3 direction = way / length;
    float travelled = 0.0f;
    for (int tries = 0; tries < 6 && travelled < length; ++tries) {
        engine::RaycastHit hit;
        if (!engine::Physics::raycast(from + direction * travelled, direction, length - travelled, hit)) break;
        if (!hit.rigidBody) return travelled + hit.distance;
        travelled += hit.distance + 0.05f;
    }
    return length;
}
// The shortest turn from one heading to another, in (-180, 180].
float turnBetween(float from, float to) { return engine::normalizeDegrees(to - from + 180.0f) - 180.0f; }
}  // namespace

void FollowCamera::start() {
    if (gameObject().childCount() == 0) return;
    eye_ = gameObject().child(0);
    eyeRest_ = eye_->transform().localPosition();
    eyeRestAngles_ = eye_->transform().localEulerAngles();
}

void FollowCamera::placeEye(float dt) {
    if (!eye_ || !target) return;
    const float share = std::clamp(std::abs(target->forwardSpeed()) / kFullSpeed, 0.0f, 1.0f);
    const engine::Vec3 rest = eyeRest_ * (1.0f + kDrawBack * share);
    const engine::Transform& pivot = transform();
    const engine::Vec3 focus = target->transform().position() + engine::Vec3(0.0f, kFocusHeight, 0.0f);
    const engine::Vec3 wanted = pivot.transformPoint(rest);
    const float full = glm::length(wanted - focus);
    // The centre of the view and its four corners.
    const engine::Vec3 right = pivot.right() * kViewHalfSize, up = pivot.up() * kViewHalfSize;
    float clear = full;
    for (const engine::Vec3& corner : {engine::Vec3(0.0f), right + up, right - up, -right + up, -right - up})
        clear = std::min(clear, clearDistance(focus + corner, wanted + corner));
    const float allowed = full > 0.0f ? std::clamp((clear - kClearance) / full, std::min(kNearest / full, 1.0f), 1.0f) : 1.0f;
    // In at once, out gently.
    reach_ = allowed < reach_ ? allowed : reach_ + (allowed - reach_) * ease(pullOutRate, dt);
    eye_->transform().setPosition(focus + (wanted - focus) * reach_);
    eye_->transform().setLocalEulerAngles(eyeRestAngles_ - engine::Vec3(kLookAheadDegrees * share, 0.0f, 0.0f));
}

void FollowCamera::snap() {
    if (!target) return;
    transform().setPosition(target->transform().position());
    transform().setEulerAngles({0, target->transform().eulerAngles().y, 0});
}

void FollowCamera::lateUpdate() {
    if (!target) {
        target = gameObject().world().findObjectOfType<VehicleController>();
        snap();
        if (!target) return;
    }
    // Real time: the view still settles while the game is paused.
    const float dt = static_cast<float>(engine::Time::unscaledDeltaTime());
    const engine::Vec3 goal = target->transform().position();
    engine::Vec3 p = transform().position();
    // A big jump (a revive, a restart) is followed at once rather than flown across.
    if (glm::distance(p, goal) > 25.0f) {
        snap();
        placeEye(dt);
        return;
    }
    const float flat = ease(positionRate, dt);
    p.x += (goal.x - p.x) * flat;
    p.z += (goal.z - p.z) * flat;
    p.y += (goal.y - p.y) * ease(heightRate, dt);
    transform().setPosition(p);
    const float heading = target->transform().eulerAngles().y;
    const float here = transform().eulerAngles().y;
    // Gentle while the truck runs straight (a swing by the player drifts back slowly), quick while it
    // turns, so the view stays behind it.
    float rate = headingRate;
    if (auto* body = target->getComponent<engine::RigidBody>())
        rate += turningRate * std::clamp(std::abs(body->angularVelocity().y) / kBriskTurn, 0.0f, 1.0f);
    transform().setEulerAngles({0, here + turnBetween(here, heading) * ease(rate, dt), 0});
    placeEye(dt);
}

}  // namespace vehicle
