#pragma once
// A mesh in GPU buffers: one interleaved vertex buffer (position, normal, uv, colour as bytes), a
// 32-bit index buffer and the vertex array that binds them, plus the bounding sphere for culling.

#include "platform/GlApi.h"

#include <utility>

#include "engine/core/MathTypes.h"

namespace engine {

struct Mesh;

// Attribute locations every mesh shader declares. Per instance: the model matrix in four columns and
// the normal matrix in three, read from an instance buffer (see MeshInstance).
enum MeshAttribute : GLuint {
    kAttribPosition = 0,
    kAttribNormal = 1,
    kAttribUv = 2,
    kAttribColor = 3,
    kAttribModel = 4,         // 4..7
    kAttribNormalMatrix = 8,  // 8..10
};

// One drawn copy of a mesh, as the instance buffer holds it.
struct MeshInstance {
    float model[16];
    float normalMatrix[9];
};

class GpuMesh {
public:
    GpuMesh() = default;
    ~GpuMesh();
    GpuMesh(GpuMesh&& other) noexcept { *this = std::move(other); }
    GpuMesh& operator=(GpuMesh&& other) noexcept;

    // Replaces the buffers' contents with the mesh's.
    void upload(const Mesh& mesh);
    // Draws `count` copies whose MeshInstance records start at `firstInstance` in `instances`.
    void drawInstances(GLuint instances, size_t firstInstance, GLsizei count) const;

    GLuint vertexArray() const { return vao_; }
    GLsizei indexCount() const { return indexCount_; }
    Vec3 boundsCentre() const { return centre_; }
    float boundsRadius() const { return radius_; }
    // Every triangle's corners share one normal: the mesh's faces are flat, lit the same all over.
    bool flat() const { return flat_; }

private:
    void release();
    GLuint vao_ = 0, vbo_ = 0, ibo_ = 0;
    GLsizei indexCount_ = 0;
    Vec3 centre_{0.0f};
    float radius_ = 0.0f;
    bool flat_ = false;
};

}  // namespace engine
