#include "driving/HazardTiming.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

#include "vehicle/Autopilot.h"
#include "vehicle/TruckBounds.h"
#include "vehicle/VehicleController.h"
#include "driving/obstacles.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"

namespace {
// How far ahead the truck looks, in metres and in seconds.
constexpr float kLookAheadDistance = 60.0f;
constexpr double kLookAheadSeconds = 7.0;
constexpr double kStep = 0.05;
constexpr double kSlack = 0.15;
// The room kept round what of the truck can touch: ahead, behind and above it, and more to its sides,
// where it strays from its line on the way through.
constexpr float kMargin = 0.4f;
constexpr float kMarginAside = 0.7f;
// How hard the truck is assumed to brake when it has to stop short of a hazard.
constexpr float kBraking = 3.5f;
// How far short of a hazard's reach a held-back truck waits.
constexpr float kRunUp = 12.0f;
// A truck this near its waiting line that finds the way clear commits to it.
constexpr float kCommitDistance = 4.0f;
// Within this of the line the truck stands still instead of creeping on.
constexpr float kHoldDistance = 1.5f;
// How far from the guide path a truck may stand and still be on it, and how far behind it a hazard
// still counts as not yet passed.
constexpr float kOnPath = 4.0f;
constexpr float kBehind = 8.0f;
constexpr float kFree = std::numeric_limits<float>::max();
// The truck's speed a moment later as the autopilot drives it: full throttle far below the speed it
// holds, easing off as it gets there (its throttle is 0.6 per m/s short of it, at least 0.15), and the
// engine's pull falling off toward the top speed.
float speedAfter(float v, float cruise, float pull, float topSpeed, float dt) {
    if (v >= cruise) return v;
    const float throttle = std::clamp((cruise - v) * 0.6f, 0.15f, 1.0f);
    const float share = std::clamp(v / topSpeed, 0.0f, 1.0f);
    return std::min(v + pull * throttle * (1.0f - share * share) * dt, cruise);
}

}  // namespace

HazardTiming::TruckSize HazardTiming::sizeOf(const vehicle::VehicleController& truck) {
    // Everything of it that a hazard can touch: its body's boxes, what stands proud of them and its
    // wheels' contact volumes, in the truck's own frame, held about its root.
    vehicle::TruckBounds box(truck.transform());
    box.add(truck.gameObject());
    TruckSize size;
    if (box.empty()) return size;
    size.halfLength = std::max(-box.low().z, box.high().z);
    size.halfWidth = std::max(-box.low().x, box.high().x);
    size.height = std::max(box.high().y, 0.0f);
    size.bottom = std::min(box.low().y, 0.0f);
    return size;
}

HazardTiming::HazardTiming(engine::World& world, std::vector<engine::Vec3> path) : path_(std::move(path)) {
    for (engine::Vec3& p : path_) p.y = 0.0f;
    for (obstacles* hazard : world.findObjectsOfType<obstacles>()) {
        auto* animator = hazard->getComponent<engine::Animator>();
        if (!animator || hazard->isLoadedObs) continue;
        Hazard h;
        h.object = &hazard->gameObject();
        h.animator = animator;
        if (auto* box = hazard->getComponent<engine::BoxCollider>()) {
            h.centre = box->center();
            h.halfExtent = box->size() * 0.5f;
        } else if (auto* mesh = hazard->getComponent<engine::MeshCollider>(); mesh && !mesh->vertices().empty()) {
            engine::Vec3 low = mesh->vertices().front(), high = low;
            for (const engine::Vec3& v : mesh->vertices()) {
                low = glm::min(low, v);
                high = glm::max(high, v);
            }
            h.centre = (low + high) * 0.5f;
            h.halfExtent = (high - low) * 0.5f;
        }
        hazards_.push_back(h);
    }
}

bool HazardTiming::centreAhead(const Hazard& hazard, double ahead, engine::Vec3& centre, engine::Quat& rotation) const {
    engine::Vec3 position;
    engine::Quat local;
    if (!hazard.animator || !hazard.animator->isActiveAndEnabled() ||
        !hazard.animator->localPoseAhead(ahead, position, local))
        return false;
    const engine::GameObject* parent = hazard.object->parent();
    const engine::Quat parentRotation = parent ? parent->transform().rotation() : engine::Quat(1, 0, 0, 0);
    rotation = parentRotation * local;
    const engine::Vec3 pivot = parent ? parent->transform().transformPoint(position) : position;
    centre = pivot + rotation * hazard.centre;
    return true;
}

namespace {

// Whether two boxes (centre, axes as columns, half sizes) overlap: the separating-axis test.
bool boxesOverlap(const engine::Vec3& ca, const glm::mat3& a, const engine::Vec3& ha, const engine::Vec3& cb,
                  const glm::mat3& b, const engine::Vec3& hb) {
    const engine::Vec3 d = cb - ca;
    auto separates = [&](engine::Vec3 axis) {
        const float length = glm::length(axis);
        if (length < 1e-5f) return false;
        axis /= length;
        float ra = 0.0f, rb = 0.0f;
        for (int i = 0; i < 3; ++i) {
            ra += ha[i] * std::abs(glm::dot(a[i], axis));
            rb += hb[i] * std::abs(glm::dot(b[i], axis));
        }
        return std::abs(glm::dot(d, axis)) > ra + rb;
    };
    for (int i = 0; i < 3; ++i)
        if (separates(a[i]) || separates(b[i])) return false;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            if (separates(glm::cross(a[i], b[j]))) return false;
    return true;
}

}  // namespace

HazardTiming::Way HazardTiming::wayFrom(const engine::Vec3& position, const engine::Vec3& forward) const {
    Way way;
    way.origin = position;
    way.forward = forward;
    // The stretch of the guide path the truck is on: the nearest that runs the way it faces.
    float nearest = kOnPath;
    for (size_t i = 0; i + 1 < path_.size(); ++i) {
        const engine::Vec3 a = path_[i], b = path_[i + 1];
        const engine::Vec3 ab = b - a;
        const float length2 = glm::dot(ab, ab);
        if (length2 < 1e-4f || glm::dot(ab, forward) <= 0.0f) continue;
        const engine::Vec3 flat(position.x, 0.0f, position.z);
        const float t = std::clamp(glm::dot(flat - a, ab) / length2, 0.0f, 1.0f);
        const float distance = glm::length(a + ab * t - flat);
        if (distance < nearest) {
            nearest = distance;
            way.stretch = static_cast<int>(i);
            way.start = t * std::sqrt(length2);
        }
    }
    return way;
}

HazardTiming::Pose HazardTiming::along(const Way& way, float metres) const {
    if (way.stretch < 0) return {way.origin + way.forward * metres, way.forward};
    // Walk the path from where the truck stands; past its end, straight on.
    float left = way.start + metres;
    for (size_t i = static_cast<size_t>(way.stretch); i + 1 < path_.size(); ++i) {
        const engine::Vec3 ab = path_[i + 1] - path_[i];
        const float length = glm::length(ab);
        if (length < 1e-3f) continue;
        if (left <= length || i + 2 == path_.size()) {
            const engine::Vec3 direction = ab / length;
            return {engine::Vec3(path_[i].x, way.origin.y, path_[i].z) + direction * left, direction};
        }
        left -= length;
    }
    return {way.origin + way.forward * metres, way.forward};
}

bool HazardTiming::meets(const Hazard& hazard, const TruckSize& size, const Way& way, float speed, float acceleration,
                         float cruise, float topSpeed) const {
    const engine::Vec3 up(0.0f, 1.0f, 0.0f);
    const engine::Vec3 truckHalf(size.halfWidth + kMarginAside, (size.height - size.bottom) / 2 + kMargin,
                                 size.halfLength + kMargin);
    float travelled = 0.0f;
    float v = std::max(speed, 0.0f);
    for (double t = 0.0; t <= kLookAheadSeconds && travelled <= kLookAheadDistance; t += kStep) {
        const Pose pose = along(way, travelled);
        const engine::Vec3 right(pose.forward.z, 0.0f, -pose.forward.x);
        const glm::mat3 truckAxes(right, up, pose.forward);
        const engine::Vec3 truckCentre = pose.point + up * ((size.height + size.bottom) / 2);
        // The truck may come a little early or late: the hazard counts where it is then, too.
        for (double slack : {-kSlack, 0.0, kSlack}) {
            engine::Vec3 centre;
            engine::Quat rotation;
            if (!centreAhead(hazard, std::max(t + slack, 0.0), centre, rotation)) return false;
            if (boxesOverlap(truckCentre, truckAxes, truckHalf, centre, glm::mat3_cast(rotation), hazard.halfExtent))
                return true;
        }
        travelled += v * static_cast<float>(kStep);
        v = speedAfter(v, cruise, acceleration, topSpeed, static_cast<float>(kStep));
    }
    return false;
}

float HazardTiming::speedLimit(const vehicle::VehicleController& truck, float cruise) {
    const engine::Vec3 position = truck.transform().position();
    engine::Vec3 forward = truck.transform().forward();
    forward.y = 0.0f;
    if (glm::length(forward) < 1e-3f) return kFree;
    forward = glm::normalize(forward);
    const vehicle::VehicleTuning& tuning = truck.tuning();
    const float acceleration = tuning.engineForce / tuning.mass;
    const float speed = std::max(truck.forwardSpeed(), 0.0f);
    if (sizedTruck_ != truck.id()) {
        truckSize_ = sizeOf(truck);
        sizedTruck_ = truck.id();
    }
    const TruckSize& size = truckSize_;
    const Way way = wayFrom(position, forward);
    float limit = kFree;
    // Where each hazard is now along the truck's way (the nearest point of the way ahead to it), and
    // how near its reach the nose is.
    struct Ahead {
        Hazard* hazard;
        float edge;
    };
    std::vector<Ahead> ahead;
    // A hazard the truck has gone for and not yet cleared: it must not stop under it for the next one.
    bool passing = false;
    for (Hazard& hazard : hazards_) {
        if (!hazard.object) continue;
        engine::Vec3 centre;
        engine::Quat rotation;
        if (!centreAhead(hazard, 0.0, centre, rotation)) continue;
        float at = -1.0f, across = kFree;
        for (float s = -kBehind; s <= kLookAheadDistance; s += 0.5f) {
            const Pose pose = along(way, s);
            const float d = glm::length(engine::Vec2(centre.x - pose.point.x, centre.z - pose.point.z));
            if (d < across) {
                across = d;
                at = s;
            }
        }
        const float reach = glm::length(hazard.halfExtent) + size.halfLength + kMargin;
        const bool near = across < glm::length(hazard.halfExtent) + size.halfWidth + 4.0f;
        if (!near || at < -reach || at - reach > kLookAheadDistance) {
            hazard.committed = false;
            continue;
        }
        if (hazard.committed) {
            passing = true;
            continue;
        }
        ahead.push_back({&hazard, at - reach});
    }
    // The truck goes for a window only when the way is clear past every hazard ahead: two hazards
    // close together leave no room to stop between them.
    std::sort(ahead.begin(), ahead.end(), [](const Ahead& a, const Ahead& b) { return a.edge < b.edge; });
    bool clear = true;
    for (const Ahead& a : ahead)
        if (a.edge > 0.0f && meets(*a.hazard, size, way, speed, acceleration, cruise, tuning.topSpeed)) {
            clear = false;
            break;
        }
    for (const Ahead& a : ahead) {
        if (a.edge <= 0.0f) continue;  // already under it: going on is the better chance
        if (clear) {
            // Once the truck is within a hazard's run-up it goes for the window.
            if (a.edge - kRunUp < kCommitDistance) a.hazard->committed = true;
            continue;
        }
        if (passing) break;
        // Not clear: wait a run-up short of the nearest, or, already nearer (a revive puts the truck
        // there), stand where it is if it still can.
        const float waitAt = a.edge - kRunUp;
        if (waitAt > kHoldDistance)
            limit = std::min(limit, std::sqrt(2.0f * kBraking * (waitAt - kHoldDistance)));
        else if (speed * speed / (2.0f * kBraking) < a.edge - 0.5f)
            limit = 0.0f;
        break;
    }
    return limit;
}

void timeHazards(vehicle::Autopilot& pilot, engine::World& world, const std::vector<vehicle::GuidePoint>& path) {
    std::vector<engine::Vec3> points;
    for (const vehicle::GuidePoint& p : path) points.push_back(p.position);
    auto timing = std::make_shared<HazardTiming>(world, std::move(points));
    pilot.speedLimit = [timing](const vehicle::VehicleController& truck, float cruise) {
        return timing->speedLimit(truck, cruise);
    };
}
