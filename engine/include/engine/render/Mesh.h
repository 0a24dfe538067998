#pragma once
// Triangle geometry in memory: positions with normals, optional texture coordinates and vertex colours,
// and indices (three per triangle, wound so that (b - a) x (c - a) points out of the front). The
// renderer uploads a mesh the first time it draws it and again when `version` changes; share one mesh
// between many renderers through a shared_ptr.
//
// The primitives are centred on the origin (the plane lies in y = 0) with flat faces where a low-poly
// look wants them: a box and a wedge have one normal per face, a cylinder's side and a sphere are
// gently smooth.

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/MathTypes.h"

namespace engine {

struct Mesh {
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;    // one per position
    std::vector<Vec2> uvs;        // empty, or one per position
    std::vector<Vec4> colors;     // empty (white), or one per position; multiplied by the material
    std::vector<uint32_t> indices;
    uint64_t version = 0;  // bump after changing the data of a mesh that has been drawn

    size_t vertexCount() const { return positions.size(); }
    size_t triangleCount() const { return indices.size() / 3; }

    // Adds `other` moved by `transform` (normals follow), so many pieces draw as one mesh. A mesh
    // without colours or uvs gets white / zero entries where the other has them, and the reverse.
    void append(const Mesh& other, const Mat4& transform = Mat4(1.0f));
    // Sets every vertex colour.
    void setColor(const Vec4& color);
    // The axis-aligned bounds of the positions; both zero for an empty mesh.
    void bounds(Vec3& min, Vec3& max) const;

    // A box of the given full size.
    static Mesh box(const Vec3& size);
    // A ramp: a box's footprint whose top slopes from height 0 at -z to size.y at +z, with a
    // vertical back face at +z. Centred on its bounding box, like the box.
    static Mesh wedge(const Vec3& size);
    // Axis along Y, full height `height`; capped at both ends.
    static Mesh cylinder(float radius, float height, int segments = 16);
    static Mesh sphere(float radius, int segments = 12, int rings = 8);
    // In the XZ plane facing +Y, `divisions` squares along each side; uvs span 0..1.
    static Mesh plane(float width, float depth, int divisions = 1);
    // Any triangle soup (course data: road strips, rails, terrain): every three corners make a
    // triangle whose front is the side (b - a) x (c - a) points to. Flat normals; one colour for all.
    static Mesh fromTriangles(std::span<const Vec3> corners, const Vec4& color = Vec4(1.0f));
};

}  // namespace engine
