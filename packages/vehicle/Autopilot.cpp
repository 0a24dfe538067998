#include "Autopilot.h"

#include <algorithm>
#include <cmath>

#include "VehicleController.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"

namespace vehicle {

namespace {
constexpr float kArrivalRadius = 3.0f;
constexpr float kWheelBase = 2.9f;
// How far from the path a truck may stand and still count as on it.
constexpr float kJoinDistance = 4.0f;

engine::Vec2 flat(const engine::Vec3& v) { return {v.x, v.z}; }

// The share along segment a-b of the point nearest p, and that point's distance.
float project(engine::Vec2 a, engine::Vec2 b, engine::Vec2 p, float& distance) {
    const engine::Vec2 ab = b - a;
    const float length2 = glm::dot(ab, ab);
    const float t = length2 > 0 ? std::clamp(glm::dot(p - a, ab) / length2, 0.0f, 1.0f) : 0.0f;
    distance = glm::length(a + ab * t - p);
    return t;
}
}  // namespace

void Autopilot::engage(std::vector<GuidePoint> path) {
    // Points that repeat (one piece's exit is the next one's entry) would make stretches of no length.
    path_.clear();
    for (const GuidePoint& p : path)
        if (path_.empty() || glm::length(flat(p.position) - flat(path_.back().position)) > 0.5f) path_.push_back(p);
    stretch_ = 0;
    if (limits_) player_.emplace(*limits_);
    else player_.reset();
    arrived_ = path_.size() < 2;
    engaged_ = !arrived_;
}

void Autopilot::engageFrom(std::vector<GuidePoint> path, const engine::Vec3& position, const engine::Vec3& forward) {
    engage(std::move(path));
    if (path_.empty()) return;
    // The nearest stretch under the truck that runs the way it faces. A truck that stands on no
    // stretch (before the start) heads for the path's first point.
    const engine::Vec2 here = flat(position);
    const engine::Vec2 facing = flat(forward);
    size_t joinAfter = 0;
    bool onPath = false;
    float nearest = kJoinDistance;
    for (size_t i = 0; i + 1 < path_.size(); ++i) {
        const engine::Vec2 a = flat(path_[i].position), b = flat(path_[i + 1].position);
        float distance = 0.0f;
        project(a, b, here, distance);
        if (distance < nearest && glm::dot(b - a, facing) > 0.0f) {
            nearest = distance;
            joinAfter = i + 1;
            onPath = true;
        }
    }
    std::vector<GuidePoint> joined{{position, path_[onPath ? joinAfter - 1 : 0].speed}};
    joined.insert(joined.end(), path_.begin() + static_cast<std::ptrdiff_t>(joinAfter), path_.end());
    engage(std::move(joined));
}

DriverInput Autopilot::drive(const VehicleController& truck) {
    if (!engaged_ || path_.size() < 2) return {};
    const ButtonPlayer::Intent intent = pursue(truck);
    return player_ ? player_->press(intent, truck, engine::Time::time()) : intent.smooth;
}

ButtonPlayer::Intent Autopilot::pursue(const VehicleController& truck) {
    ButtonPlayer::Intent intent;
    DriverInput& input = intent.smooth;
    const engine::Transform& t = truck.transform();
    const engine::Vec2 here = flat(t.position());

    // Move on to a later stretch once the truck is past this one (never back: loops cannot confuse it).
    float distance = 0.0f;
    float along = project(flat(path_[stretch_].position), flat(path_[stretch_ + 1].position), here, distance);
    // Past the end of this stretch, or nearer the next one than this one: move on.
    while (stretch_ + 2 < path_.size()) {
        float nextDistance = 0.0f;
        const float nextAlong =
            project(flat(path_[stretch_ + 1].position), flat(path_[stretch_ + 2].position), here, nextDistance);
        if (along < 1.0f && !(nextDistance < distance && along > 0.5f)) break;
        ++stretch_;
        along = nextAlong;
        distance = nextDistance;
    }
    lateralError_ = distance;
    if (glm::length(flat(path_.back().position) - here) < kArrivalRadius) {
        arrived_ = true;
        input.brake = 1.0f;
        return intent;
    }

    // The pursuit point: a look-ahead distance along the path from the nearest point.
    const float speed = truck.forwardSpeed();
    float lookAhead = std::clamp(3.0f + std::abs(speed) * 0.6f, 5.0f, 16.0f);
    engine::Vec2 target = flat(path_.back().position);
    engine::Vec2 from = glm::mix(flat(path_[stretch_].position), flat(path_[stretch_ + 1].position), along);
    for (size_t i = stretch_ + 1; i < path_.size(); ++i) {
        const engine::Vec2 to = flat(path_[i].position);
        const float length = glm::length(to - from);
        if (length >= lookAhead) {
            target = from + (to - from) * (lookAhead / length);
            break;
        }
        lookAhead -= length;
        from = to;
    }
    const engine::Vec3 local = glm::inverse(t.rotation()) * (engine::Vec3(target.x, t.position().y, target.y) - t.position());
    const float alpha = std::atan2(local.x, local.z);
    const float reach = std::max(glm::length(engine::Vec2(local.x, local.z)), 1.0f);
    const float wheelAngle = std::atan(2.0f * kWheelBase * std::sin(alpha) / reach);
    input.steer = std::clamp(glm::degrees(wheelAngle) / truck.tuning().maxSteerDegrees, -1.0f, 1.0f);
    // A point behind: pure pursuit's sine vanishes there, so turn fully toward its side.
    if (local.z < 0) input.steer = local.x >= 0 ? 1.0f : -1.0f;
    intent.wheelDegrees = input.steer * truck.tuning().maxSteerDegrees;

    float& wanted = intent.wantedSpeed;
    wanted = path_[stretch_].speed;
    if (speedLimit) {
        wanted = std::min(wanted, speedLimit(truck, wanted));
        // Held back short of a hazard: stand still on the handbrake until the way is clear.
        if (wanted < 0.5f && std::abs(speed) < 1.0f) {
            input.throttle = 0.0f;
            input.handbrake = true;
            return intent;
        }
    }
    if (speed < wanted) {
        input.throttle = std::clamp((wanted - speed) * 0.6f, 0.15f, 1.0f);
    } else if (speed > wanted + 0.5f) {
        // Letting go of the gas barely slows a truck: brake down to the stretch's speed.
        input.brake = std::clamp((speed - wanted) * 0.4f, 0.15f, 1.0f);
    }
    // Turning round for a point behind: keep rolling, slowly.
    if (local.z < 0) {
        input.throttle = std::abs(speed) < 4.0f ? 0.5f : 0.0f;
        input.brake = std::abs(speed) > 6.0f ? 0.5f : 0.0f;
    }
    return intent;
}

}  // namespace vehicle
