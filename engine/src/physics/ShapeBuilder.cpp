/*
 * Turns a collider description into a single Bullet shape, with the scale worked into its
 * dimensions or vertices instead of being set on the shape. buildShape chooses by kind and leaves
 * mesh data to the two helpers: triangles are tried first where allowed, then the hull, then a
 * tiny sphere. Every shape goes into the ShapeStore, which owns it, so the returned raw pointer is
 * good only until the store is cleared or destroyed.
 */
#include "physics/ShapeBuilder.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "physics/BulletConvert.h"

namespace engine::physics {

namespace {

// Below this Bullet's margins dominate and contacts misbehave; a collider is never thinner.
constexpr float kMinimumExtent = 0.005f;

btCollisionShape* hull(const std::vector<Vec3>& vertices, const Vec3& scale, ShapeStore& store) {
    auto shape = std::make_unique<btConvexHullShape>();
    for (const Vec3& v : vertices) shape->addPoint(toBt(v * scale), false);
    // A hull grows by its margin; a thin one keeps it close to the vertices.
    shape->setMargin(0.01f);
    // The points went in with the bounds update switched off, so the bounds are worked out here
    // once for all of them.
    shape->recalcLocalAabb();
    shape->optimizeConvexHull();
    return store.keep(std::move(shape));
}

btCollisionShape* triangles(const ColliderShape& shape, const Vec3& scale, ShapeStore& store) {
    const std::vector<Vec3>& vertices = *shape.vertices;
    const std::vector<uint32_t>& indices = *shape.indices;
    auto mesh = std::make_unique<btTriangleMesh>();
    // The vertices go in once, as they are, and the triangles refer to them: welding duplicates
    // (addTriangle's default) searches every vertex per corner, which a course's scenery cannot afford.
    mesh->preallocateVertices(static_cast<int>(vertices.size()));
    mesh->preallocateIndices(static_cast<int>(indices.size()));
    // With the search off, each vertex is appended even if it repeats, so its position in the mesh
    // equals its position in the source and the indices still fit.
    for (const Vec3& v : vertices) mesh->findOrAddVertex(toBt(v * scale), false);
    // Leftover indices that make no full triangle are ignored: of 7 indices, 0 to 5 give two
    // triangles and the last is dropped.
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        if (indices[i] >= vertices.size() || indices[i + 1] >= vertices.size() || indices[i + 2] >= vertices.size())
            continue;
        mesh->addTriangleIndices(static_cast<int>(indices[i]), static_cast<int>(indices[i + 1]),
                                 static_cast<int>(indices[i + 2]));
    }
    // Nothing usable was left; the null sends buildShape on to the hull.
    if (mesh->getNumTriangles() == 0) return nullptr;
    // The shape keeps a pointer to the mesh and does not copy it, so the store must hold the mesh
    // as long as the shape.
    auto bvh = std::make_unique<btBvhTriangleMeshShape>(mesh.get(), true);
    store.meshes.push_back(std::move(mesh));
    return store.keep(std::move(bvh));
}

}  // namespace

btCollisionShape* buildShape(const ColliderShape& shape, const Vec3& scale, bool movable, ShapeStore& store) {
    const Vec3 s = glm::abs(scale);
    switch (shape.kind) {
    case ColliderShape::Kind::Box: {
        // Bullet takes half extents: a size of 2 at scale 3 gives 3, and a flat side of 0 becomes
        // the minimum.
        const Vec3 half = glm::max(shape.size * s * 0.5f, Vec3(kMinimumExtent));
        return store.keep(std::make_unique<btBoxShape>(toBt(half)));
    }
    case ColliderShape::Kind::Sphere: {
        // A sphere cannot stretch, so the largest axis decides: radius 0.5 at scale (1, 2, 3)
        // gives 1.5.
        const float radius = std::max(shape.radius * std::max({s.x, s.y, s.z}), kMinimumExtent);
        return store.keep(std::make_unique<btSphereShape>(radius));
    }
    case ColliderShape::Kind::Capsule: {
        const int axis = std::clamp(shape.axis, 0, 2);
        const float along = s[axis];
        // The remainder picks the two axes beside the capsule's own: for axis 1 they are 2 and 0.
        const float across = std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
        const float radius = std::max(shape.radius * across, kMinimumExtent);
        // The collider's height includes both caps, while Bullet wants only the part between their
        // centres: height 2 with radius 0.5 leaves 1. A capsule shorter than its caps gets 0 and
        // is a sphere.
        const float cylinder = std::max(shape.height * along - 2.0f * radius, 0.0f);
        if (axis == 0) return store.keep(std::make_unique<btCapsuleShapeX>(radius, cylinder));
        if (axis == 2) return store.keep(std::make_unique<btCapsuleShapeZ>(radius, cylinder));
        return store.keep(std::make_unique<btCapsuleShape>(radius, cylinder));
    }
    case ColliderShape::Kind::TriangleMesh:
        if (!movable && shape.vertices && shape.indices)
            if (btCollisionShape* mesh = triangles(shape, s, store)) return mesh;
        [[fallthrough]];
    case ColliderShape::Kind::ConvexHull:
        if (shape.vertices && !shape.vertices->empty()) return hull(*shape.vertices, s, store);
        Log::error("a mesh collider has no vertices; it collides as a small sphere");
        return store.keep(std::make_unique<btSphereShape>(kMinimumExtent));
    }
    return store.keep(std::make_unique<btSphereShape>(kMinimumExtent));
}

Vec3 lossyScale(const Mat4& m) {
    // The first three columns are the transformed axes, so their lengths are free of rotation and
    // translation; a mirrored axis comes out positive.
    return Vec3(glm::length(Vec3(m[0])), glm::length(Vec3(m[1])), glm::length(Vec3(m[2])));
}

}  // namespace engine::physics
