// The primitive shapes of Mesh. Winding is worked out from the outward direction each face is given,
// so every builder states only where "outside" is.

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>

#include "engine/render/Mesh.h"

namespace engine {

namespace {

// Positions, normals and uvs grow together, so the returned index is valid in all three. Colours
// are filled in later by finish().
uint32_t addVertex(Mesh& mesh, const Vec3& position, const Vec3& normal, const Vec2& uv) {
    mesh.positions.push_back(position);
    mesh.normals.push_back(normal);
    mesh.uvs.push_back(uv);
    return static_cast<uint32_t>(mesh.positions.size() - 1);
}

// Adds triangle (a, b, c) turned to face `outward`; a degenerate one (a sphere's pole) is left out.
void addTriangle(Mesh& mesh, uint32_t a, uint32_t b, uint32_t c, const Vec3& outward) {
    const Vec3& pa = mesh.positions[a];
    const Vec3 cross = glm::cross(mesh.positions[b] - pa, mesh.positions[c] - pa);
    // The cross product is twice the triangle's area, so the limit on its square drops anything
    // below about 5e-7 square units, not only exact zeros.
    if (glm::dot(cross, cross) < 1e-12f) return;
    // With a at the origin, b on +x and c on +z, the cross product points to -y; for an upward
    // face the dot product is negative, and swapping b and c turns it over.
    if (glm::dot(cross, outward) < 0.0f) std::swap(b, c);
    mesh.indices.insert(mesh.indices.end(), {a, b, c});
}

// A flat quad with corners in order around its edge.
void addFace(Mesh& mesh, const Vec3 (&corners)[4], const Vec3& normal) {
    static constexpr Vec2 kUvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    uint32_t v[4];
    for (int i = 0; i < 4; ++i) v[i] = addVertex(mesh, corners[i], normal, kUvs[i]);
    // Both triangles share the diagonal from corner 0 to corner 2. The corners may run either way
    // round, but they must follow the edge, or the triangles would overlap.
    addTriangle(mesh, v[0], v[1], v[2], normal);
    addTriangle(mesh, v[0], v[2], v[3], normal);
}

// C++ may evaluate the three addVertex() calls in any order. Each returns its own index, so the
// triangle is right even if the vertices are stored in another order.
void addFlatTriangle(Mesh& mesh, const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& normal) {
    addTriangle(mesh, addVertex(mesh, a, normal, {0, 0}), addVertex(mesh, b, normal, {1, 0}),
                addVertex(mesh, c, normal, {0, 1}), normal);
}

// Runs after the last vertex is added, so that each one gets a colour. White leaves the material's
// colour unchanged when the shader multiplies them.
void finish(Mesh& mesh) { mesh.colors.assign(mesh.positions.size(), Vec4(1.0f)); }

}  // namespace

// Each face has its own four vertices, 24 in all, because the three faces that meet at a corner
// need different normals there to keep the edges sharp.
Mesh Mesh::box(const Vec3& size) {
    const Vec3 h = size * 0.5f;
    Mesh mesh;
    for (int axis = 0; axis < 3; ++axis) {
        for (float sign : {-1.0f, 1.0f}) {
            // Two axes across the face, walked around its edge.
            const int u = (axis + 1) % 3, w = (axis + 2) % 3;
            // For axis 0 and sign -1 the normal is (-1, 0, 0), u is y and w is z, so the first
            // corner is (-h.x, -h.y, -h.z).
            Vec3 normal(0.0f);
            normal[axis] = sign;
            Vec3 corners[4];
            const float us[4] = {-1, 1, 1, -1}, ws[4] = {-1, -1, 1, 1};
            for (int i = 0; i < 4; ++i) {
                corners[i][axis] = sign * h[axis];
                corners[i][u] = us[i] * h[u];
                corners[i][w] = ws[i] * h[w];
            }
            addFace(mesh, corners, normal);
        }
    }
    finish(mesh);
    return mesh;
}

// The ramp rises from the bottom edge at -z to the top edge at +z. Its slope runs along (0,
// size.y, size.z), and (0, size.z, -size.y) is perpendicular to that and points up: a size of (1,
// 3, 4) gives (0, 0.8, -0.6).
Mesh Mesh::wedge(const Vec3& size) {
    const Vec3 h = size * 0.5f;
    Mesh mesh;
    addFace(mesh, {{-h.x, -h.y, -h.z}, {h.x, -h.y, -h.z}, {h.x, -h.y, h.z}, {-h.x, -h.y, h.z}}, {0, -1, 0});
    addFace(mesh, {{-h.x, -h.y, -h.z}, {h.x, -h.y, -h.z}, {h.x, h.y, h.z}, {-h.x, h.y, h.z}},
            glm::normalize(Vec3(0.0f, size.z, -size.y)));
    addFace(mesh, {{-h.x, -h.y, h.z}, {h.x, -h.y, h.z}, {h.x, h.y, h.z}, {-h.x, h.y, h.z}}, {0, 0, 1});
    for (float sign : {-1.0f, 1.0f}) {
        const float x = sign * h.x;
        addFlatTriangle(mesh, {x, -h.y, -h.z}, {x, -h.y, h.z}, {x, h.y, h.z}, {sign, 0, 0});
    }
    finish(mesh);
    return mesh;
}

Mesh Mesh::cylinder(float radius, float height, int segments) {
    // Fewer than three segments would enclose no volume.
    segments = std::max(segments, 3);
    const float halfHeight = height * 0.5f;
    Mesh mesh;
    // The side: a ring of vertex pairs, the seam duplicated so uvs wrap.
    for (int i = 0; i <= segments; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(segments);
        const float angle = t * glm::two_pi<float>();
        const Vec3 normal(std::cos(angle), 0.0f, std::sin(angle));
        addVertex(mesh, normal * radius + Vec3(0, -halfHeight, 0), normal, {t, 0});
        addVertex(mesh, normal * radius + Vec3(0, halfHeight, 0), normal, {t, 1});
    }
    for (int i = 0; i < segments; ++i) {
        // Even indices are bottom vertices and odd ones the tops above them. With 8 segments the
        // last quad starts at 14 and ends at 16 and 17, the duplicated seam pair.
        const auto a = static_cast<uint32_t>(2 * i);
        // The normal at one edge of the quad is enough to tell outside: it is half a segment's
        // angle off the quad's true direction, at most 60 degrees with three segments.
        const Vec3 outward = mesh.normals[a];
        addTriangle(mesh, a, a + 2, a + 3, outward);
        addTriangle(mesh, a, a + 3, a + 1, outward);
    }
    // The caps can't reuse the side's vertices, whose normals point sideways. Their uvs map the
    // cap to a circle around (0.5, 0.5).
    for (float sign : {-1.0f, 1.0f}) {
        const Vec3 normal(0, sign, 0);
        const uint32_t centre = addVertex(mesh, {0, sign * halfHeight, 0}, normal, {0.5f, 0.5f});
        const auto first = static_cast<uint32_t>(mesh.positions.size());
        for (int i = 0; i < segments; ++i) {
            const float angle = static_cast<float>(i) / static_cast<float>(segments) * glm::two_pi<float>();
            const float c = std::cos(angle), s = std::sin(angle);
            addVertex(mesh, {c * radius, sign * halfHeight, s * radius}, normal, {0.5f + 0.5f * c, 0.5f + 0.5f * s});
        }
        // The modulo closes the ring: with 8 segments the last triangle joins rim vertices 7 and
        // 0. No seam is needed, since the cap's uvs meet there.
        for (int i = 0; i < segments; ++i)
            addTriangle(mesh, centre, first + i, first + (i + 1) % segments, normal);
    }
    finish(mesh);
    return mesh;
}

// Rows run from the bottom pole to the top one, and each repeats its first point at the end so
// that u can reach 1.
Mesh Mesh::sphere(float radius, int segments, int rings) {
    segments = std::max(segments, 3);
    rings = std::max(rings, 2);
    Mesh mesh;
    for (int r = 0; r <= rings; ++r) {
        const float v = static_cast<float>(r) / static_cast<float>(rings);
        const float polar = v * glm::pi<float>();
        for (int s = 0; s <= segments; ++s) {
            const float u = static_cast<float>(s) / static_cast<float>(segments);
            const float azimuth = u * glm::two_pi<float>();
            const Vec3 normal(std::sin(polar) * std::cos(azimuth), -std::cos(polar), std::sin(polar) * std::sin(azimuth));
            addVertex(mesh, normal * radius, normal, {u, v});
        }
    }
    const auto stride = static_cast<uint32_t>(segments + 1);
    for (int r = 0; r < rings; ++r) {
        for (int s = 0; s < segments; ++s) {
            const uint32_t a = static_cast<uint32_t>(r) * stride + static_cast<uint32_t>(s);
            // The sphere is centred on the origin, so the sum of two opposite corners points
            // outward through the quad. In the bottom row a and a + 1 both lie on the pole, so the
            // first triangle has no area and is left out.
            const Vec3 outward = mesh.positions[a] + mesh.positions[a + stride + 1];
            addTriangle(mesh, a, a + 1, a + stride + 1, outward);
            addTriangle(mesh, a, a + stride + 1, a + stride, outward);
        }
    }
    finish(mesh);
    return mesh;
}

// Lies at y = 0, centred on the origin and facing up. Two divisions give 3 x 3 vertices and 8
// triangles.
Mesh Mesh::plane(float width, float depth, int divisions) {
    divisions = std::max(divisions, 1);
    Mesh mesh;
    const auto n = static_cast<uint32_t>(divisions + 1);
    for (uint32_t j = 0; j < n; ++j) {
        for (uint32_t i = 0; i < n; ++i) {
            const float u = static_cast<float>(i) / static_cast<float>(divisions);
            const float v = static_cast<float>(j) / static_cast<float>(divisions);
            addVertex(mesh, {(u - 0.5f) * width, 0.0f, (v - 0.5f) * depth}, {0, 1, 0}, {u, v});
        }
    }
    for (uint32_t j = 0; j + 1 < n; ++j) {
        for (uint32_t i = 0; i + 1 < n; ++i) {
            // Vertices are stored row by row, so adding n steps to the next row: for n = 3 the
            // first quad is 0, 1, 4, 3.
            const uint32_t a = j * n + i;
            addTriangle(mesh, a, a + 1, a + n + 1, {0, 1, 0});
            addTriangle(mesh, a, a + n + 1, a + n, {0, 1, 0});
        }
    }
    finish(mesh);
    return mesh;
}

}  // namespace engine
