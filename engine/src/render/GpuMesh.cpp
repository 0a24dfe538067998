/*
 * Packs a Mesh into interleaved vertices, sends them and the indices to GL, and draws instanced
 * copies. upload() makes the vertex array and buffers the first time and refills the same ones
 * afterwards, working out the bounding sphere and the flat flag on the CPU. drawInstances() reads
 * the matrices from a buffer the caller passes in, so it sets the instance pointers again at each
 * draw. A move hands the GL names over, and release() deletes them.
 */
#include "render/GpuMesh.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

#include "engine/render/Mesh.h"
#include "render/VertexLayout.h"

namespace engine {

namespace {

struct PackedVertex {
    float position[3];
    float normal[3];
    float uv[2];
    uint8_t color[4];
};
static_assert(sizeof(PackedVertex) == 36);

// Rounds to nearest: 0.5 gives 127.5 + 0.5 = 128, and 1.0 gives 255.5, cut to 255. The clamp keeps
// the result within a byte.
uint8_t toByte(float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

// Whether every triangle's three corners carry the very same normal, as they are drawn.
bool facesAreFlat(const std::vector<PackedVertex>& vertices, const std::vector<uint32_t>& indices) {
    const auto same = [&](uint32_t a, uint32_t b) {
        // An index past the vertices counts as a mismatch, so such a mesh is reported as not flat.
        return a < vertices.size() && b < vertices.size() &&
               std::equal(std::begin(vertices[a].normal), std::end(vertices[a].normal), std::begin(vertices[b].normal));
    };
    for (size_t i = 0; i + 2 < indices.size(); i += 3)
        if (!same(indices[i], indices[i + 1]) || !same(indices[i], indices[i + 2])) return false;
    return true;
}

}  // namespace

GpuMesh::~GpuMesh() { release(); }

GpuMesh& GpuMesh::operator=(GpuMesh&& other) noexcept {
    if (this != &other) {
        // Our own names go first, or overwriting them would leak the GL objects.
        release();
        vao_ = std::exchange(other.vao_, 0);
        vbo_ = std::exchange(other.vbo_, 0);
        ibo_ = std::exchange(other.ibo_, 0);
        indexCount_ = std::exchange(other.indexCount_, 0);
        centre_ = other.centre_;
        radius_ = other.radius_;
        flat_ = other.flat_;
    }
    return *this;
}

void GpuMesh::release() {
    if (vao_) glDeleteVertexArrays(1, &vao_);
    if (vbo_) glDeleteBuffers(1, &vbo_);
    if (ibo_) glDeleteBuffers(1, &ibo_);
    vao_ = vbo_ = ibo_ = 0;
    indexCount_ = 0;
}

void GpuMesh::upload(const Mesh& mesh) {
    if (!vao_) {
        makeInterleavedVertexArray(vao_, vbo_, ibo_, sizeof(PackedVertex),
                                   {{kAttribPosition, 3, GL_FLOAT, offsetof(PackedVertex, position)},
                                    {kAttribNormal, 3, GL_FLOAT, offsetof(PackedVertex, normal)},
                                    {kAttribUv, 2, GL_FLOAT, offsetof(PackedVertex, uv)},
                                    {kAttribColor, 4, GL_UNSIGNED_BYTE, offsetof(PackedVertex, color)}});
        for (GLuint i = 0; i < 7; ++i) {
            glEnableVertexAttribArray(kAttribModel + i);
            glVertexAttribDivisor(kAttribModel + i, 1);
        }
    } else {
        // The index buffer's binding is part of the vertex array; the GL_ARRAY_BUFFER binding is
        // not, so it is set separately.
        glBindVertexArray(vao_);
        glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    }

    const size_t count = mesh.positions.size();
    std::vector<PackedVertex> vertices(count);
    for (size_t i = 0; i < count; ++i) {
        PackedVertex& v = vertices[i];
        const Vec3& p = mesh.positions[i];
        const Vec3 n = i < mesh.normals.size() ? mesh.normals[i] : Vec3(0, 1, 0);
        const Vec2 uv = i < mesh.uvs.size() ? mesh.uvs[i] : Vec2(0.0f);
        const Vec4 c = i < mesh.colors.size() ? mesh.colors[i] : Vec4(1.0f);
        v = {{p.x, p.y, p.z}, {n.x, n.y, n.z}, {uv.x, uv.y}, {toByte(c.r), toByte(c.g), toByte(c.b), toByte(c.a)}};
    }
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(count * sizeof(PackedVertex)), vertices.data(), GL_STATIC_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(uint32_t)),
                 mesh.indices.data(), GL_STATIC_DRAW);
    glBindVertexArray(0);
    indexCount_ = static_cast<GLsizei>(mesh.indices.size());
    // Tests the packed vertices, defaults included: a mesh without normals has (0, 1, 0)
    // everywhere and counts as flat if its indices are in range.
    flat_ = facesAreFlat(vertices, mesh.indices);

    Vec3 lo, hi;
    mesh.bounds(lo, hi);
    centre_ = (lo + hi) * 0.5f;
    // Measured to the farthest vertex, not the box's corner: with points at 1 and -1 on each axis
    // the radius is 1, while the corner lies 1.73 away.
    radius_ = 0.0f;
    for (const Vec3& p : mesh.positions) radius_ = std::max(radius_, glm::distance(p, centre_));
}

void GpuMesh::drawInstances(GLuint instances, size_t firstInstance, GLsizei count) const {
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, instances);
    // ES 3.0 has no base instance, so the batch's place in the buffer goes into the pointers.
    const size_t base = firstInstance * sizeof(MeshInstance);
    const auto stride = static_cast<GLsizei>(sizeof(MeshInstance));
    // One record is 25 floats, 100 bytes. For firstInstance 3 the base is 300, so the model's
    // columns start at 300, 316, 332 and 348, and the normal matrix's at 364, 376 and 388.
    auto at = [base](size_t offset) { return reinterpret_cast<const void*>(base + offset); };
    for (GLuint i = 0; i < 4; ++i)
        glVertexAttribPointer(kAttribModel + i, 4, GL_FLOAT, GL_FALSE, stride,
                              at(offsetof(MeshInstance, model) + i * 4 * sizeof(float)));
    for (GLuint i = 0; i < 3; ++i)
        glVertexAttribPointer(kAttribNormalMatrix + i, 3, GL_FLOAT, GL_FALSE, stride,
                              at(offsetof(MeshInstance, normalMatrix) + i * 3 * sizeof(float)));
    glDrawElementsInstanced(GL_TRIANGLES, indexCount_, GL_UNSIGNED_INT, nullptr, count);
}

}  // namespace engine
