/*
 * Builds and merges triangle meshes held as parallel vertex streams plus an index list. append()
 * copies another mesh in under a transform, and fromTriangles() makes a flat-shaded mesh from
 * loose corners. append() and setColor() raise the version to mark the change.
 */
#include "engine/render/Mesh.h"

#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>

#include <cassert>

namespace engine {

void Mesh::append(const Mesh& other, const Mat4& transform) {
    const auto base = static_cast<uint32_t>(positions.size());
    const size_t before = positions.size();
    // The inverse transpose keeps normals perpendicular to stretched surfaces: scaling x by 2
    // turns (1,1,0) into (0.5,1,0) before normalizing. The transform must be invertible.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(transform)));
    for (const Vec3& p : other.positions) positions.push_back(Vec3(transform * Vec4(p, 1.0f)));
    for (const Vec3& n : other.normals) normals.push_back(glm::normalize(normalMatrix * n));

    // Optional streams stay either empty or full, whichever side has them.
    if (!other.uvs.empty() || !uvs.empty()) {
        // Pads the vertices that were here first. With 4 of them lacking uvs and 3 arriving with
        // uvs, this makes 4 zeros and the insert brings the total to 7.
        uvs.resize(before, Vec2(0.0f));
        if (other.uvs.empty())
            uvs.resize(positions.size(), Vec2(0.0f));
        else
            uvs.insert(uvs.end(), other.uvs.begin(), other.uvs.end());
    }
    if (!other.colors.empty() || !colors.empty()) {
        colors.resize(before, Vec4(1.0f));
        if (other.colors.empty())
            colors.resize(positions.size(), Vec4(1.0f));
        else
            colors.insert(colors.end(), other.colors.begin(), other.colors.end());
    }

    // A transform that mirrors turns triangles inside out; swap two corners to keep them facing out.
    const bool mirrored = glm::determinant(glm::mat3(transform)) < 0.0f;
    // Indices shift past the existing vertices: with base 4, triangle 0,1,2 becomes 4,5,6, or
    // 4,6,5 when mirrored. Leftover indices short of a triangle are dropped.
    for (size_t i = 0; i + 2 < other.indices.size(); i += 3) {
        indices.push_back(base + other.indices[i]);
        indices.push_back(base + other.indices[i + (mirrored ? 2 : 1)]);
        indices.push_back(base + other.indices[i + (mirrored ? 1 : 2)]);
    }
    ++version;
}

void Mesh::setColor(const Vec4& color) {
    colors.assign(positions.size(), color);
    ++version;
}

void Mesh::bounds(Vec3& min, Vec3& max) const {
    if (positions.empty()) {
        min = max = Vec3(0.0f);
        return;
    }
    // Starting from a real vertex rather than zero keeps the origin out of the box of a mesh that
    // lies away from it.
    min = max = positions.front();
    for (const Vec3& p : positions) {
        min = glm::min(min, p);
        max = glm::max(max, p);
    }
}

Mesh Mesh::fromTriangles(std::span<const Vec3> corners, const Vec4& color) {
    assert(corners.size() % 3 == 0 && "fromTriangles takes three corners per triangle");
    Mesh mesh;
    mesh.positions.reserve(corners.size());
    // Corners are never shared between triangles, so each face keeps its own normal.
    for (size_t i = 0; i + 2 < corners.size(); i += 3) {
        const Vec3 a = corners[i], b = corners[i + 1], c = corners[i + 2];
        const Vec3 cross = glm::cross(b - a, c - a);
        const float length = glm::length(cross);
        // A triangle with no area has a zero cross product, and dividing by its length would give
        // NaN; it gets an upward normal instead.
        const Vec3 normal = length > 0.0f ? cross / length : Vec3(0, 1, 0);
        for (const Vec3& p : {a, b, c}) {
            mesh.indices.push_back(static_cast<uint32_t>(mesh.positions.size()));
            mesh.positions.push_back(p);
            mesh.normals.push_back(normal);
        }
    }
    mesh.colors.assign(mesh.positions.size(), color);
    return mesh;
}

}  // namespace engine
