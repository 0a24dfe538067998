#pragma once
// Bullet shapes from collider descriptions, scaled by the collider object's world scale. The shapes
// and the triangle data they point at belong to the given store.

#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

#include "engine/physics/Collider.h"

namespace engine::physics {

struct ShapeStore {
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::vector<std::unique_ptr<btTriangleMesh>> meshes;

    template <class T> T* keep(std::unique_ptr<T> shape) {
        T* raw = shape.get();
        shapes.push_back(std::move(shape));
        return raw;
    }
    void clear() {
        shapes.clear();
        meshes.clear();
    }
};

// `movable`: the shape goes on a body that dynamics move, where Bullet only handles convex shapes, so a
// triangle mesh becomes its hull. Never nullptr: an empty mesh gives a tiny sphere.
btCollisionShape* buildShape(const ColliderShape& shape, const Vec3& scale, bool movable, ShapeStore& store);

// The world scale of a transform (the lengths of its axes), for sizes given in local units.
Vec3 lossyScale(const Mat4& localToWorld);

}  // namespace engine::physics
