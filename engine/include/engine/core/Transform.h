#pragma once
// The pose of a scene object: local position, rotation and scale relative to its parent, and the
// world pose derived through the parent chain.

#include <cstdint>

#include "engine/core/MathTypes.h"

namespace engine {

class GameObject;

class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(&owner) {}

    GameObject& gameObject() const { return *owner_; }
    Transform* parent() const;

    Vec3 localPosition() const { return localPosition_; }
    Quat localRotation() const { return localRotation_; }
    Vec3 localScale() const { return localScale_; }
    Vec3 localEulerAngles() const { return eulerFromQuat(localRotation_); }
    void setLocalPosition(const Vec3& p) { localPosition_ = p, ++sets_; }
    void setLocalRotation(const Quat& q) { localRotation_ = glm::normalize(q), ++sets_; }
    void setLocalScale(const Vec3& s) { localScale_ = s, ++sets_; }
    void setLocalEulerAngles(const Vec3& degrees) { localRotation_ = quatFromEuler(degrees), ++sets_; }
    // How many times the local pose was set: whoever needs to notice a move compares this number, not
    // the pose (a set to the same pose counts too).
    uint64_t localSets() const { return sets_; }

    Vec3 position() const;
    Quat rotation() const;
    Vec3 eulerAngles() const { return eulerFromQuat(rotation()); }
    void setPosition(const Vec3& world);
    void setRotation(const Quat& world);
    void setEulerAngles(const Vec3& degrees) { setRotation(quatFromEuler(degrees)); }
    void setPositionAndRotation(const Vec3& world, const Quat& rotation);

    Vec3 forward() const { return rotation() * Vec3(0, 0, 1); }
    Vec3 right() const { return rotation() * Vec3(1, 0, 0); }
    Vec3 up() const { return rotation() * Vec3(0, 1, 0); }

    Mat4 localMatrix() const;
    Mat4 localToWorld() const;
    Vec3 transformPoint(const Vec3& local) const;
    Vec3 inverseTransformPoint(const Vec3& world) const;
    Vec3 transformDirection(const Vec3& local) const { return rotation() * local; }

    void translate(const Vec3& worldOffset) { setPosition(position() + worldOffset); }
    // Turns about the object's own axes by Euler angles in degrees.
    void rotate(const Vec3& degrees) { setLocalRotation(localRotation_ * quatFromEuler(degrees)); }

private:
    friend class GameObject;
    friend class World;
    GameObject* owner_;
    Vec3 localPosition_{0.0f};
    Quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    Vec3 localScale_{1.0f};
    uint64_t sets_ = 0;
};

}  // namespace engine
