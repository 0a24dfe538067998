#pragma once
// The room a truck takes up: one box in the truck's own frame around every collider on it and below it
// (chassis, cab, bed walls, the wheels' contact volumes) and around whatever else is added to it (a load
// riding on its bed). Worked out afresh from the colliders as they stand, so a load that shifted or a
// wall that tilts is where it is now.

#include "engine/core/MathTypes.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace vehicle {

class TruckBounds {
public:
    // An empty box in the frame of `truck` (its root's position and rotation).
    explicit TruckBounds(const engine::Transform& truck);

    // Grows the box by every active collider on `part` and its children, triggers included.
    void add(const engine::GameObject& part);
    // Grows the box by a world point, or by a point in the truck's frame.
    void add(const engine::Vec3& world);
    void addLocal(const engine::Vec3& local);
    bool empty() const { return low_.x > high_.x; }

    // In the truck's frame.
    engine::Vec3 low() const { return low_; }
    engine::Vec3 high() const { return high_; }
    engine::Vec3 centre() const;  // in the world

    // How far a world point lies outside the box (0 on its surface), negative inside: minus the depth
    // to the nearest face.
    float clearance(const engine::Vec3& world) const;
    // The distance along a ray (world, unit direction) past which the ray stays outside the box grown
    // by `margin` on every side: 0 when it never enters it ahead of `origin`.
    float exitDistance(const engine::Vec3& origin, const engine::Vec3& direction, float margin) const;

private:
    engine::Vec3 local(const engine::Vec3& world) const;

    engine::Vec3 origin_;
    engine::Quat rotation_;
    engine::Vec3 low_{1e30f};
    engine::Vec3 high_{-1e30f};
};

}  // namespace vehicle
