/*
 * Keeps position, rotation and scale relative to the parent and works out world values by climbing
 * the parents on each call. Setters turn world values into local ones and count the change in
 * sets_.
 */
#include "engine/core/Transform.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"

namespace engine {

Transform* Transform::parent() const {
    GameObject* p = owner_->parent();
    return p ? &p->transform() : nullptr;
}

// The order means a point is scaled first, then rotated, then moved.
Mat4 Transform::localMatrix() const {
    Mat4 m = glm::translate(Mat4(1.0f), localPosition_);
    m *= glm::mat4_cast(localRotation_);
    return glm::scale(m, localScale_);
}

Mat4 Transform::localToWorld() const {
    const Transform* p = parent();
    return p ? p->localToWorld() * localMatrix() : localMatrix();
}

Vec3 Transform::position() const {
    const Transform* p = parent();
    return p ? p->transformPoint(localPosition_) : localPosition_;
}

Quat Transform::rotation() const {
    const Transform* p = parent();
    return p ? glm::normalize(p->rotation() * localRotation_) : localRotation_;
}

void Transform::setPosition(const Vec3& world) {
    const Transform* p = parent();
    // Needs a parent matrix with an inverse, so no scale above this object may be zero.
    localPosition_ = p ? p->inverseTransformPoint(world) : world;
    ++sets_;
}

void Transform::setRotation(const Quat& world) {
    const Transform* p = parent();
    // Undoes the parent's turn: under a parent turned 90 degrees, a world turn of 120 about the
    // same axis is stored as 30.
    localRotation_ = glm::normalize(p ? glm::inverse(p->rotation()) * world : world);
    ++sets_;
}

void Transform::setPositionAndRotation(const Vec3& world, const Quat& rotation) {
    setPosition(world);
    setRotation(rotation);
}

Vec3 Transform::transformPoint(const Vec3& local) const {
    return Vec3(localToWorld() * glm::vec4(local, 1.0f));
}

Vec3 Transform::inverseTransformPoint(const Vec3& world) const {
    return Vec3(glm::inverse(localToWorld()) * glm::vec4(world, 1.0f));
}

}  // namespace engine
