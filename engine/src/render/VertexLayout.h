#pragma once
// The one way the passes set up their geometry: a vertex array over one interleaved vertex buffer and
// one index buffer, each attribute read from its offset in the vertex struct.

#include <cstddef>
#include <initializer_list>

#include "platform/GlApi.h"

namespace engine {

struct VertexAttribute {
    GLuint location;
    GLint components;
    GLenum type;              // GL_FLOAT, or GL_UNSIGNED_BYTE read as 0..1 (normalised)
    size_t offset;            // offsetof the field in the vertex struct
};

// Makes the array and both buffers, binds them and points every attribute into the vertex buffer,
// `stride` bytes a vertex. The array stays bound, for the caller's further set-up.
void makeInterleavedVertexArray(GLuint& vao, GLuint& vbo, GLuint& ibo, size_t stride,
                                std::initializer_list<VertexAttribute> attributes);

}  // namespace engine
