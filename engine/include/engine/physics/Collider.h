#pragma once
// Collision shapes. A collider belongs to the nearest RigidBody on its object or a parent; without one it
// is static (the ground, the track, walls). A trigger collider detects overlaps without pushing anything.
// Sizes are in the object's local units and scale with it; the shape is rebuilt when a property changes.
// Moving a static collider's object moves the collider (read once per frame).

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"

namespace engine {

class RigidBody;

// What the physics world builds a collider from.
struct ColliderShape {
    enum class Kind { Box, Sphere, Capsule, ConvexHull, TriangleMesh };
    Kind kind = Kind::Box;
    Vec3 size{1.0f};     // box: full extents
    float radius = 0.5f;  // sphere, capsule
    float height = 2.0f;  // capsule: end to end, caps included
    int axis = 1;         // capsule: 0 X, 1 Y, 2 Z
    const std::vector<Vec3>* vertices = nullptr;     // hull and mesh
    const std::vector<uint32_t>* indices = nullptr;  // mesh: three per triangle
};

class Collider : public Component {
public:
    bool isTrigger() const { return trigger_; }
    void setTrigger(bool trigger);
    Vec3 center() const { return center_; }
    void setCenter(const Vec3& local);

    // The body this collider moves with, or nullptr while it is static or not in a physics world.
    RigidBody* attachedRigidBody() const;

    virtual ColliderShape shape() const = 0;

    void onEnable() override;
    void onDisable() override;

protected:
    Collider() = default;
    Collider(const Collider&) = default;
    // Tells the physics world to rebuild this collider before its next step.
    void changed();

private:
    bool trigger_ = false;
    Vec3 center_{0.0f};
};

class BoxCollider final : public Behaviour<BoxCollider, Collider> {
public:
    Vec3 size() const { return size_; }
    void setSize(const Vec3& size);
    ColliderShape shape() const override;

private:
    Vec3 size_{1.0f};
};

class SphereCollider final : public Behaviour<SphereCollider, Collider> {
public:
    float radius() const { return radius_; }
    void setRadius(float radius);
    ColliderShape shape() const override;

private:
    float radius_ = 0.5f;
};

class CapsuleCollider final : public Behaviour<CapsuleCollider, Collider> {
public:
    float radius() const { return radius_; }
    void setRadius(float radius);
    // End to end, caps included; never less than twice the radius.
    float height() const { return height_; }
    void setHeight(float height);
    // 0 X, 1 Y (default), 2 Z.
    int direction() const { return direction_; }
    void setDirection(int axis);
    ColliderShape shape() const override;

private:
    float radius_ = 0.5f;
    float height_ = 2.0f;
    int direction_ = 1;
};

// A convex hull of the vertices, or the triangles themselves. A triangle mesh only stands still: on a
// body that is not kinematic it is used as its convex hull.
class MeshCollider final : public Behaviour<MeshCollider, Collider> {
public:
    void setMesh(std::vector<Vec3> vertices, std::vector<uint32_t> indices);
    const std::vector<Vec3>& vertices() const { return vertices_; }
    const std::vector<uint32_t>& indices() const { return indices_; }
    bool convex() const { return convex_; }
    void setConvex(bool convex);
    ColliderShape shape() const override;

private:
    std::vector<Vec3> vertices_;
    std::vector<uint32_t> indices_;
    bool convex_ = false;
};

}  // namespace engine
