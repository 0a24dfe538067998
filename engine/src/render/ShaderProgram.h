#pragma once
// A linked GL program built from one pair of shader bodies for both dialects: the `#version` line (and
// the ES precision defaults) is put in front at run time.

#include "platform/GlApi.h"

#include <string>

#include "engine/render/GlDialect.h"

namespace engine {

class ShaderProgram {
public:
    ShaderProgram() = default;
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    // Compiles and links; on failure `error` holds the driver's log with the stage named. `defines`
    // (whole "#define NAME VALUE" lines) go between the #version line and both bodies.
    bool build(GlDialect dialect, const char* vertexBody, const char* fragmentBody, std::string& error,
               const std::string& defines = {});

    GLuint id() const { return program_; }
    void use() const { glUseProgram(program_); }
    // -1 for a name the program does not use (the driver may drop unused uniforms).
    GLint uniform(const char* name) const { return glGetUniformLocation(program_, name); }
    // Binds a sampler uniform to a texture unit once, at set-up.
    void setSamplerUnit(const char* name, GLint unit) const;

private:
    GLuint program_ = 0;
};

}  // namespace engine
