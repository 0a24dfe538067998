/*
 * Keeps collider components and the physics world in step. Enabling a collider adds it to the
 * world and disabling removes it, while the setters store their value and report it through
 * changed(). Each type's shape() describes its current geometry as a ColliderShape.
 */
#include "engine/physics/Collider.h"

#include <algorithm>

#include "physics/PhysicsLookup.h"

namespace engine {

void Collider::onEnable() {
    if (physics::PhysicsWorld* world = physics::worldOf(*this)) world->addCollider(*this);
}

void Collider::onDisable() {
    if (physics::PhysicsWorld* world = physics::worldOf(*this)) world->removeCollider(*this);
}

void Collider::changed() {
    // A disabled collider is not in the world, so its new value is just kept until onEnable() adds
    // it.
    if (!isActiveAndEnabled()) return;
    if (physics::PhysicsWorld* world = physics::worldOf(*this)) world->colliderChanged(*this);
}

RigidBody* Collider::attachedRigidBody() const {
    physics::PhysicsWorld* world = physics::worldOf(*this);
    return world && isActiveAndEnabled() ? world->ownerOf(*this) : nullptr;
}

void Collider::setTrigger(bool trigger) {
    if (trigger_ == trigger) return;
    trigger_ = trigger;
    changed();
}

void Collider::setCenter(const Vec3& local) {
    center_ = local;
    changed();
}

void BoxCollider::setSize(const Vec3& size) {
    size_ = size;
    changed();
}

ColliderShape BoxCollider::shape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Box;
    s.size = size_;
    return s;
}

void SphereCollider::setRadius(float radius) {
    radius_ = radius;
    changed();
}

ColliderShape SphereCollider::shape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Sphere;
    s.radius = radius_;
    return s;
}

void CapsuleCollider::setRadius(float radius) {
    radius_ = radius;
    changed();
}

void CapsuleCollider::setHeight(float height) {
    height_ = height;
    changed();
}

void CapsuleCollider::setDirection(int axis) {
    // Out-of-range axes go to the nearest valid index: -1 becomes 0 and 5 becomes 2.
    direction_ = std::clamp(axis, 0, 2);
    changed();
}

ColliderShape CapsuleCollider::shape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Capsule;
    s.radius = radius_;
    // The height includes both round ends, so it cannot be less than two radii: radius 0.5 with
    // height 0.4 gives 1.0. height_ itself keeps the value that was set.
    s.height = std::max(height_, 2.0f * radius_);
    s.axis = direction_;
    return s;
}

void MeshCollider::setMesh(std::vector<Vec3> vertices, std::vector<uint32_t> indices) {
    vertices_ = std::move(vertices);
    indices_ = std::move(indices);
    changed();
}

void MeshCollider::setConvex(bool convex) {
    convex_ = convex;
    changed();
}

ColliderShape MeshCollider::shape() const {
    ColliderShape s;
    s.kind = convex_ ? ColliderShape::Kind::ConvexHull : ColliderShape::Kind::TriangleMesh;
    // Pointers to this collider's own vectors, not copies: they must not outlive it, and setMesh()
    // replaces the contents behind them.
    s.vertices = &vertices_;
    s.indices = &indices_;
    return s;
}

}  // namespace engine
