#include "FollowCamera.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

#include "SceneryLine.h"
#include "TruckBounds.h"
#include "VehicleController.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"

namespace vehicle {

namespace {
float ease(float rate, float dt) { return 1.0f - std::exp(-rate * dt); }
float share(float value, float from, float full) { return std::clamp((value - from) / (full - from), 0.0f, 1.0f); }

// The eye orbits a point this far above the pivot (about the top of a cab).
constexpr float kOrbitHeight = 1.5f;
// A step farther than this (a revive, a restart) is followed at once rather than flown across.
constexpr float kSnapDistance = 25.0f;

// At this speed (m/s) the eye stands furthest back and looks furthest ahead.
constexpr float kFullSpeed = 22.0f;
constexpr float kDrawBack = 0.15f;
constexpr float kSpeedLookAhead = 6.0f;  // metres
// A yaw rate (rad/s) at which the heading follows at its quickest.
constexpr float kBriskTurn = 0.8f;

// The stunt view: risen to this elevation, drawn back by this share, looking this much further ahead
// and this far below the truck's level.
constexpr float kStuntElevation = 40.0f;
constexpr float kStuntDrawBack = 0.2f;
constexpr float kStuntLookAhead = 8.0f;
constexpr float kStuntLookDown = 6.0f;
// Up quickly when a stunt begins; back gently after it, settled within about 2 s of the landing.
constexpr float kStuntRiseRate = 2.5f;
constexpr float kStuntSettleRate = 2.0f;
// A bump leaves the wheels for less than this; the stunt view shows in full this long into the air.
constexpr float kAirFrom = 0.1f, kAirFull = 0.4f;
// A climb or a descent this steep (degrees) starts the stunt view, and this steep shows this much of it.
constexpr float kRampFrom = 5.0f, kRampFull = 15.0f, kRampShare = 0.5f;
// The road ahead is looked at where the truck will be this far on (seconds, within these metres): a
// drop there from this far below the wheels starts the view, and from this far shows all of it. A
// road's edge over the sea is less than the start.
constexpr float kDropLookTime = 1.1f, kDropNearest = 8.0f, kDropFarthest = 24.0f;
constexpr float kDropFrom = 3.0f, kDropFull = 8.0f;
constexpr float kDropProbeHeight = 3.0f, kDropProbeDepth = 60.0f;

// Half the size of the view's near edge: the corners are kept clear as well as the centre. The roomy
// size sees scenery coming before it reaches the view, so the eye can ease out of its way.
constexpr float kViewHalfSize = 0.35f;
constexpr float kRoomyHalfSize = 1.0f;
// ... and so does the view from where the truck and the pivot will be this far on (seconds).
constexpr float kLeadTime = 0.3f;
// The elevation the eye eases toward is looked for once in this many frames (its rays were half of a
// level's frame); every frame still checks that the view the eye moves to is clear.
constexpr int kLookAheadEvery = 3;
// Room kept between the eye and the scenery behind it.
constexpr float kClearance = 0.4f;
// The elevations tried around the wanted one: degree by degree near it, in wider steps beyond; and how
// far the eye may swing.
constexpr float kFineStep = 1.0f, kFineSwing = 10.0f;
constexpr float kElevationStep = 4.0f;
constexpr float kHighestElevation = 70.0f;
constexpr float kLowestElevation = 2.0f;
// A swing to the other side (down under a banner while the eye is over the wanted elevation, or up
// while it is under) is taken only when it is this much shorter.
constexpr float kOtherSideCost = 1.5f;
// The eye eases into a swing it saw coming and back out of it once the way is clear, at these rates,
// only into swings this small (degrees) and at most this fast (degrees a second).
constexpr float kSwingRate = 6.0f;
constexpr float kSwingBackRate = 1.5f;
constexpr float kEasedSwing = 16.0f;
constexpr float kSwingSpeed = 45.0f;
// The closest the eye comes to the box around the truck and its load.
constexpr float kTruckRoom = 2.0f;
// Bodies that ride on the truck lie within its box grown by this much to the sides and ends and this
// much upward (a load on its bed).
constexpr float kRiderOverhang = 0.5f, kRiderHeadroom = 3.0f;
// The truck is kept in the view: at most this share of the half view below its centre, this much above.
constexpr float kTruckLowest = 0.6f, kTruckHighest = 0.15f;

// The shortest turn from one heading to another, in (-180, 180].
float turnBetween(float from, float to) { return engine::normalizeDegrees(to - from + 180.0f) - 180.0f; }
// Degrees below the horizon of the way from `from` to `to`.
float pitchDown(const engine::Vec3& from, const engine::Vec3& to) {
    const engine::Vec3 way = to - from;
    return glm::degrees(std::atan2(-way.y, std::hypot(way.x, way.z)));
}
}  // namespace

void FollowCamera::start() {
    if (gameObject().childCount() == 0) return;
    eye_ = gameObject().child(0);
    const engine::Vec3 rest = eye_->transform().localPosition() - engine::Vec3(0.0f, kOrbitHeight, 0.0f);
    restDistance_ = glm::length(rest);
    restElevation_ = glm::degrees(std::atan2(rest.y, -rest.z));
    // Where the rest view's centre meets the pivot's ground.
    const float pitch = glm::radians(eye_->transform().localEulerAngles().x);
    const engine::Vec3 eye = eye_->transform().localPosition();
    restLookAhead_ = pitch > 0.01f ? eye.z + eye.y / std::tan(pitch) : 10.0f;
    if (auto* camera = eye_->getComponent<engine::Camera>()) fieldOfView_ = camera->fieldOfView;
}

TruckBounds FollowCamera::truckBounds() const {
    TruckBounds box(target->transform());
    box.addLocal(ownLow_);
    box.addLocal(ownHigh_);
    // What rides on the truck lies on it: within its footprint, from its floor to a little over its top.
    const engine::Vec3 low = ownLow_ - engine::Vec3(kRiderOverhang, 0.0f, kRiderOverhang);
    const engine::Vec3 high = ownHigh_ + engine::Vec3(kRiderOverhang, kRiderHeadroom, kRiderOverhang);
    for (const auto& rider : riders_) {
        if (!rider) continue;
        TruckBounds load(target->transform());
        load.add(rider->gameObject());
        if (load.empty()) continue;
        const engine::Vec3 from = load.low(), to = load.high();
        if (from.x >= low.x && from.y >= low.y && from.z >= low.z && to.x <= high.x && to.y <= high.y && to.z <= high.z) {
            box.addLocal(from);
            box.addLocal(to);
        }
    }
    return box;
}

void FollowCamera::followStunt(const TruckBounds& truck, float dt) {
    const engine::Transform& at = target->transform();
    airborne_ = target->grounded() ? 0.0f : airborne_ + dt;
    float wanted = share(airborne_, kAirFrom, kAirFull);
    // On a ramp: the truck's pitch.
    const float slope = glm::degrees(std::asin(std::clamp(at.forward().y, -1.0f, 1.0f)));
    wanted = std::max(wanted, kRampShare * share(std::abs(slope), kRampFrom, kRampFull));
    // Before a drop: the road where the truck is about to be, along its way.
    engine::Vec3 way = at.forward();
    if (auto* body = target->getComponent<engine::RigidBody>(); body && glm::length(body->velocity()) > 2.0f)
        way = body->velocity();
    way.y = 0.0f;
    if (glm::length(way) > 1e-3f) {
        const float speed = std::abs(target->forwardSpeed());
        const float ahead = std::clamp(speed * kDropLookTime, kDropNearest, kDropFarthest);
        const engine::Vec3 probe = at.position() + glm::normalize(way) * ahead + engine::Vec3(0.0f, kDropProbeHeight, 0.0f);
        const float down = clearDistance(probe, probe - engine::Vec3(0.0f, kDropProbeDepth, 0.0f));
        const float wheels = at.position().y + truck.low().y;
        wanted = std::max(wanted, share(wheels - (probe.y - down), kDropFrom, kDropFull));
    }
    stunt_ += (wanted - stunt_) * ease(wanted > stunt_ ? kStuntRiseRate : kStuntSettleRate, dt);
}

engine::Vec3 FollowCamera::orbitPoint(float elevation, float distance) const {
    const engine::Transform& pivot = transform();
    engine::Vec3 back = -pivot.forward();
    back.y = 0.0f;
    back = glm::length(back) > 1e-4f ? glm::normalize(back) : engine::Vec3(0.0f, 0.0f, -1.0f);
    const float e = glm::radians(elevation);
    return pivot.position() + engine::Vec3(0.0f, kOrbitHeight, 0.0f) +
           distance * (back * std::cos(e) + engine::Vec3(0.0f, std::sin(e), 0.0f));
}

std::array<engine::Vec3, 5> FollowCamera::viewCorners(float halfSize) const {
    const engine::Vec3 right = transform().right() * halfSize, up(0.0f, halfSize, 0.0f);
    return {engine::Vec3(0.0f), right + up, right - up, -right + up, -right - up};
}

bool FollowCamera::sees(const engine::Vec3& truck, const engine::Vec3& eye, float halfSize) const {
    const engine::Vec3 way = eye - truck;
    const float length = glm::length(way);
    if (length < 1e-3f) return true;
    // The line runs on past the eye by the room it keeps from what stands behind it.
    const engine::Vec3 past = way / length * kClearance;
    for (const engine::Vec3& corner : viewCorners(halfSize)) {
        const engine::Vec3 from = truck + corner, to = eye + corner + past;
        if (clearDistance(from, to) < glm::distance(from, to)) return false;
        // A view with no size is its centre alone.
        if (halfSize <= 0.0f) break;
    }
    return true;
}

bool FollowCamera::nearestClearElevation(float from, float reach, const std::function<bool(float)>& clear,
                                         float& found) const {
    // Tried in order of the swing they need, the side the eye is swung to already (up, unless it is
    // under something) costing less, so it does not flip from under a banner to over it.
    const float upCost = lift_ < 0.0f ? kOtherSideCost : 1.0f, downCost = lift_ < 0.0f ? 1.0f : kOtherSideCost;
    float bestCost = 1e30f;
    auto tryAt = [&](float elevation, float cost) {
        if (cost >= bestCost || elevation > kHighestElevation || elevation < kLowestElevation) return;
        if (!clear(elevation)) return;
        found = elevation;
        bestCost = cost;
    };
    tryAt(from, 0.0f);
    for (float swing = kFineStep; swing <= reach && swing * std::min(upCost, downCost) < bestCost;
         swing += swing < kFineSwing ? kFineStep : kElevationStep) {
        tryAt(from + swing, swing * upCost);
        tryAt(from - swing, swing * downCost);
    }
    return bestCost < 1e30f;
}

bool FollowCamera::swing(const engine::Vec3& truck, float wanted, float distance, float dt) {
    // Toward the nearest elevation with room to spare that is also clear where the truck is about to
    // be, so the eye moves before scenery reaches the view; with none, it stays where it is.
    engine::Vec3 lead(0.0f);
    if (auto* body = target->getComponent<engine::RigidBody>()) lead = body->velocity() * kLeadTime;
    // Each elevation is looked at once a frame.
    std::vector<std::pair<float, bool>> known;
    auto clear = [&](float elevation) {
        for (const auto& [at, clear] : known)
            if (at == elevation) return clear;
        known.emplace_back(elevation, sees(truck, orbitPoint(elevation, distance), kViewHalfSize));
        return known.back().second;
    };
    auto roomy = [&](float elevation) {
        const engine::Vec3 eye = orbitPoint(elevation, distance);
        return clear(elevation) && sees(truck, eye, kRoomyHalfSize) && sees(truck + lead, eye + lead, 0.0f);
    };
    if (--lookAheadIn_ <= 0) {
        lookAheadIn_ = kLookAheadEvery;
        float coming = wanted + lift_;
        if (!nearestClearElevation(wanted, kEasedSwing, roomy, coming)) coming = wanted + lift_;
        comingLift_ = coming - wanted;
    }
    const float swing = comingLift_;
    const bool away = std::abs(swing) > std::abs(lift_);
    const float step = (swing - lift_) * ease(away ? kSwingRate : kSwingBackRate, dt);
    const float eased = lift_ + std::clamp(step, -kSwingSpeed * dt, kSwingSpeed * dt);
    if (clear(wanted + eased)) {
        lift_ = eased;
        return true;
    }
    // Where that leaves the view blocked: where the eye was if that is still clear, else the nearest
    // clear elevation at once.
    if (clear(wanted + lift_)) return true;
    float found = 0.0f;
    if (!nearestClearElevation(wanted + eased, kHighestElevation, clear, found)) {
        lift_ = eased;
        return false;
    }
    lift_ = found - wanted;
    return true;
}

void FollowCamera::placeEye(const TruckBounds& truck, float dt) {
    const float speedShare = std::clamp(std::abs(target->forwardSpeed()) / kFullSpeed, 0.0f, 1.0f);
    const float distance = restDistance_ * (1.0f + kDrawBack * speedShare) * (1.0f + kStuntDrawBack * stunt_);
    const float wanted = restElevation_ + (kStuntElevation - restElevation_) * stunt_;
    const engine::Vec3 centre = truck.centre();
    const bool clear = swing(centre, wanted, distance, dt);
    const engine::Vec3 orbit = orbitPoint(wanted + lift_, distance);

    // No elevation clear: in along the line from the truck, at once, and out gently; never into the
    // truck's room.
    const engine::Vec3 way = orbit - centre;
    const float full = glm::length(way);
    const engine::Vec3 direction = full > 1e-3f ? way / full : engine::Vec3(0.0f, 1.0f, 0.0f);
    const float nearest = truck.exitDistance(centre, direction, kTruckRoom);
    float allowed = 1.0f;
    if (!clear && full > 0.0f) {
        float reach = full;
        for (const engine::Vec3& corner : viewCorners(kViewHalfSize))
            reach = std::min(reach, clearDistance(centre + corner, orbit + corner) - kClearance);
        allowed = std::clamp(reach, std::min(nearest, full), full) / full;
    }
    reach_ = allowed < reach_ ? allowed : reach_ + (allowed - reach_) * ease(pullOutRate, dt);
    engine::Vec3 eye = centre + way * reach_;
    if (truck.clearance(eye) < kTruckRoom) eye = centre + direction * nearest;
    eye_->transform().setPosition(eye);

    // Aimed at the road ahead (further ahead with speed and in a stunt, and below the truck's level in
    // a stunt), turned with the pivot, and tilted so the truck stays in the view.
    const engine::Transform& pivot = transform();
    engine::Vec3 ahead = pivot.forward();
    ahead.y = 0.0f;
    ahead = glm::length(ahead) > 1e-4f ? glm::normalize(ahead) : engine::Vec3(0.0f, 0.0f, 1.0f);
    const engine::Vec3 aim = pivot.position() +
                             ahead * (restLookAhead_ + kSpeedLookAhead * speedShare + kStuntLookAhead * stunt_) -
                             engine::Vec3(0.0f, kStuntLookDown * stunt_, 0.0f);
    const float half = fieldOfView_ * 0.5f;
    const float toTruck = pitchDown(eye, centre);
    const float pitch = std::clamp(pitchDown(eye, aim), toTruck - kTruckLowest * half, toTruck + kTruckHighest * half);
    eye_->transform().setLocalEulerAngles({pitch, 0.0f, 0.0f});
}

void FollowCamera::snap() {
    if (!target) return;
    transform().setPosition(target->transform().position());
    transform().setEulerAngles({0, target->transform().eulerAngles().y, 0});
    reach_ = 1.0f;
    lift_ = 0.0f;
    comingLift_ = 0.0f;
    lookAheadIn_ = 0;
    stunt_ = 0.0f;
    airborne_ = 0.0f;
}

void FollowCamera::lateUpdate() {
    if (!target) {
        target = gameObject().world().findObjectOfType<VehicleController>();
        snap();
        if (!target) return;
        // The truck's own colliders keep their places on it.
        TruckBounds parts(target->transform());
        parts.add(target->gameObject());
        if (parts.empty()) parts.add(target->transform().position());
        ownLow_ = parts.low();
        ownHigh_ = parts.high();
        riders_.clear();
        const auto* own = target->getComponent<engine::RigidBody>();
        for (engine::RigidBody* body : gameObject().world().findObjectsOfType<engine::RigidBody>())
            if (body != own && !body->isKinematic()) riders_.emplace_back(body);
    }
    // Real time: the view still settles while the game is paused.
    const float dt = static_cast<float>(engine::Time::unscaledDeltaTime());
    const engine::Vec3 goal = target->transform().position();
    engine::Vec3 p = transform().position();
    if (glm::distance(p, goal) > kSnapDistance) {
        snap();
    } else {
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
    }
    if (!eye_) return;
    const TruckBounds truck = truckBounds();
    followStunt(truck, dt);
    placeEye(truck, dt);
}

}  // namespace vehicle
