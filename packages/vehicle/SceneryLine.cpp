/*
 * Measures free line of sight by casting rays against static colliders; getting the full length
 * back means nothing was hit.
 */
#include "SceneryLine.h"

#include "engine/physics/Physics.h"

namespace vehicle {

namespace {
// Ends this close together see each other.
constexpr float kTouching = 1e-3f;
}  // namespace

float clearDistance(const engine::Vec3& from, const engine::Vec3& to) {
    const float length = glm::distance(from, to);
    // Returning the full length makes sceneryBetween find nothing here, and spares the ray a
    // near-zero direction.
    if (length < kTouching) return length;
    engine::RaycastHit hit;
    return engine::Physics::raycastStatic(from, to - from, length, hit) ? hit.distance : length;
}

bool sceneryBetween(const engine::Vec3& a, const engine::Vec3& b) {
    const float length = glm::distance(a, b);
    return clearDistance(a, b) < length || clearDistance(b, a) < length;
}

}  // namespace vehicle
