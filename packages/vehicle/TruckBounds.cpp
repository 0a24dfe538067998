/*
 * Gathers collider corners, mesh vertices and loose points into one box aligned with the truck's
 * axes, then answers distance questions about it. Points are taken into the truck's frame first,
 * so the box stays tight however the truck is turned in the world. The limits start inverted, so
 * the first point added sets both; add what should count before asking for distances.
 */
#include "TruckBounds.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"

namespace vehicle {

namespace {
// The corners of a box about `centre` with half-extent `half`, in the collider's object frame.
std::array<engine::Vec3, 8> corners(const engine::Vec3& centre, const engine::Vec3& half) {
    std::array<engine::Vec3, 8> out;
    // Bits 0, 1 and 2 of i pick the sign of x, y and z: i = 5 gives +x, -y, +z.
    for (int i = 0; i < 8; ++i)
        out[i] = centre + engine::Vec3(i & 1 ? half.x : -half.x, i & 2 ? half.y : -half.y, i & 4 ? half.z : -half.z);
    return out;
}

// The half-extent of a box that holds the collider, about its centre, in its object's frame; meshes
// are taken vertex by vertex instead.
engine::Vec3 halfExtent(const engine::ColliderShape& shape) {
    using Kind = engine::ColliderShape::Kind;
    switch (shape.kind) {
    case Kind::Box: return shape.size * 0.5f;
    case Kind::Sphere: return engine::Vec3(shape.radius);
    case Kind::Capsule: {
        engine::Vec3 half(shape.radius);
        // The height counts the round ends: radius 0.5 and height 2 reach 1 along the axis, while
        // a height under 1 still reaches 0.5.
        half[shape.axis] = std::max(shape.radius, shape.height * 0.5f);
        return half;
    }
    default: return engine::Vec3(0.0f);
    }
}
}  // namespace

// The pose is copied, so the box does not follow a truck that moves later. Scale is left out,
// which keeps lengths in the truck's frame equal to world lengths.
TruckBounds::TruckBounds(const engine::Transform& truck) : origin_(truck.position()), rotation_(truck.rotation()) {}

engine::Vec3 TruckBounds::local(const engine::Vec3& world) const { return glm::inverse(rotation_) * (world - origin_); }

void TruckBounds::add(const engine::Vec3& world) { addLocal(local(world)); }

void TruckBounds::addLocal(const engine::Vec3& local) {
    low_ = glm::min(low_, local);
    high_ = glm::max(high_, local);
}

void TruckBounds::add(const engine::GameObject& part) {
    for (const engine::Collider* collider : part.getComponentsInChildren<engine::Collider>()) {
        if (!collider->isActiveAndEnabled()) continue;
        const engine::Transform& at = collider->transform();
        const engine::ColliderShape shape = collider->shape();
        const bool mesh = shape.kind == engine::ColliderShape::Kind::ConvexHull ||
                          shape.kind == engine::ColliderShape::Kind::TriangleMesh;
        if (mesh) {
            if (shape.vertices)
                for (const engine::Vec3& v : *shape.vertices) add(at.transformPoint(v + collider->center()));
            continue;
        }
        // All eight corners are needed: a part turned against the truck can have its extremes at
        // any of them.
        for (const engine::Vec3& corner : corners(collider->center(), halfExtent(shape))) add(at.transformPoint(corner));
    }
}

engine::Vec3 TruckBounds::centre() const { return origin_ + rotation_ * ((low_ + high_) * 0.5f); }

float TruckBounds::clearance(const engine::Vec3& world) const {
    const engine::Vec3 p = local(world);
    // Per axis, a positive value is how far the point lies beyond that face. With high.x = 1, a
    // point at x = 3 level with the box gives 2; at x = 0.5, with the other faces farther off, it
    // gives -0.5.
    const engine::Vec3 below = low_ - p, above = p - high_;
    const engine::Vec3 outside = glm::max(glm::max(below, above), engine::Vec3(0.0f));
    if (outside.x > 0 || outside.y > 0 || outside.z > 0) return glm::length(outside);
    // Inside: the nearest face.
    return std::max({below.x, below.y, below.z, above.x, above.y, above.z});
}

// Clips the ray against the pair of faces on each axis and keeps the stretch inside all three.
// With z from -2 to 2, margin 0.5 and a start at z = -10 heading along +z, that stretch is 7.5 to
// 12.5, so 12.5 is returned.
float TruckBounds::exitDistance(const engine::Vec3& origin, const engine::Vec3& direction, float margin) const {
    const engine::Vec3 from = local(origin);
    const engine::Vec3 way = glm::inverse(rotation_) * direction;
    const engine::Vec3 low = low_ - margin, high = high_ + margin;
    float enter = -1e30f, leave = 1e30f;
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to these faces would divide by nearly zero: it either misses the box
        // altogether or is not limited by this axis.
        if (std::abs(way[axis]) < 1e-6f) {
            if (from[axis] < low[axis] || from[axis] > high[axis]) return 0.0f;
            continue;
        }
        float t0 = (low[axis] - from[axis]) / way[axis], t1 = (high[axis] - from[axis]) / way[axis];
        if (t0 > t1) std::swap(t0, t1);
        enter = std::max(enter, t0);
        leave = std::min(leave, t1);
    }
    // An origin inside the box has a negative enter but a positive leave, so it still gets its way
    // out.
    if (enter > leave || leave <= 0.0f) return 0.0f;
    return leave;
}

}  // namespace vehicle
