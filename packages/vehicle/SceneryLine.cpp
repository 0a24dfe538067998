#include "SceneryLine.h"

#include "engine/physics/Physics.h"

namespace vehicle {

namespace {
// Bodies met on the way are stepped past; a line through more of them than this is taken as clear.
constexpr int kBodiesLookedThrough = 8;
// The step past a body's surface, so the next ray starts beyond it.
constexpr float kStepPast = 0.05f;
// Ends this close together see each other.
constexpr float kTouching = 1e-3f;
}  // namespace

float clearDistance(const engine::Vec3& from, const engine::Vec3& to) {
    const engine::Vec3 way = to - from;
    const float length = glm::length(way);
    if (length < kTouching) return length;
    const engine::Vec3 direction = way / length;
    float travelled = 0.0f;
    for (int tries = 0; tries <= kBodiesLookedThrough && travelled < length; ++tries) {
        engine::RaycastHit hit;
        if (!engine::Physics::raycast(from + direction * travelled, direction, length - travelled, hit)) break;
        if (!hit.rigidBody) return travelled + hit.distance;
        travelled += hit.distance + kStepPast;
    }
    return length;
}

bool sceneryBetween(const engine::Vec3& a, const engine::Vec3& b) {
    const float length = glm::distance(a, b);
    return clearDistance(a, b) < length || clearDistance(b, a) < length;
}

}  // namespace vehicle
