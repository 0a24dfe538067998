/*
 * Creates a vertex array with two buffers, still without storage, and records how each attribute
 * is read.
 */
#include "render/VertexLayout.h"

namespace engine {

void makeInterleavedVertexArray(GLuint& vao, GLuint& vbo, GLuint& ibo, size_t stride,
                                std::initializer_list<VertexAttribute> attributes) {
    glGenVertexArrays(1, &vao);
    glGenBuffers(1, &vbo);
    glGenBuffers(1, &ibo);
    glBindVertexArray(vao);
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    // This binding is stored in the bound array, so the array has to be bound first.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo);
    for (const VertexAttribute& a : attributes) {
        glEnableVertexAttribArray(a.location);
        const GLboolean normalised = a.type == GL_FLOAT ? GL_FALSE : GL_TRUE;
        glVertexAttribPointer(a.location, a.components, a.type, normalised, static_cast<GLsizei>(stride),
                              reinterpret_cast<const void*>(a.offset));
    }
}

}  // namespace engine
