/*
 * Compiles a vertex and a fragment body into one GL program, with the header text chosen by
 * dialect and stage. build() runs compile() for each stage and then links. A failure at either
 * step puts the driver's log in the error text, frees the GL objects made so far and leaves
 * program_ at 0.
 */
#include "render/ShaderProgram.h"

#include <vector>

namespace engine {

namespace {

const char* versionHeader(GlDialect dialect, GLenum stage) {
    if (dialect == GlDialect::Gl33) return "#version 330 core\n";
    // GLSL ES has no default float precision in fragment shaders, nor for shadow samplers.
    return stage == GL_VERTEX_SHADER
               ? "#version 300 es\nprecision highp float;\nprecision highp int;\n"
               : "#version 300 es\nprecision highp float;\nprecision highp int;\n"
                 "precision highp sampler2D;\nprecision highp sampler2DShadow;\n";
}

std::string infoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    if (isProgram)
        glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    else
        glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    // The reported length includes the closing zero and is 0 when there is no log; one zeroed char
    // then still gives a valid empty string.
    std::vector<char> text(static_cast<size_t>(length > 0 ? length : 1), '\0');
    if (isProgram)
        glGetProgramInfoLog(object, length, nullptr, text.data());
    else
        glGetShaderInfoLog(object, length, nullptr, text.data());
    return text.data();
}

GLuint compile(GlDialect dialect, GLenum stage, const char* defines, const char* body, std::string& error) {
    const GLuint shader = glCreateShader(stage);
    const char* parts[] = {versionHeader(dialect, stage), defines, body};
    // GL joins the three strings in order. The header comes first because #version must precede
    // everything but comments and blank space; the null lengths mean each string ends at its zero.
    glShaderSource(shader, 3, parts, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        error = std::string(stage == GL_VERTEX_SHADER ? "vertex" : "fragment") + " shader: " + infoLog(shader, false);
        glDeleteShader(shader);
        // GL never gives a shader the name 0, so it can stand for failure.
        return 0;
    }
    return shader;
}

}  // namespace

ShaderProgram::~ShaderProgram() {
    if (program_) glDeleteProgram(program_);
}

bool ShaderProgram::build(GlDialect dialect, const char* vertexBody, const char* fragmentBody, std::string& error,
                          const std::string& defines) {
    const GLuint vs = compile(dialect, GL_VERTEX_SHADER, defines.c_str(), vertexBody, error);
    if (!vs) return false;
    const GLuint fs = compile(dialect, GL_FRAGMENT_SHADER, defines.c_str(), fragmentBody, error);
    if (!fs) {
        glDeleteShader(vs);
        return false;
    }
    program_ = glCreateProgram();
    glAttachShader(program_, vs);
    glAttachShader(program_, fs);
    glLinkProgram(program_);
    // Shaders still attached are only marked for deletion, and GL frees them along with the
    // program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = GL_FALSE;
    glGetProgramiv(program_, GL_LINK_STATUS, &ok);
    if (!ok) {
        error = "link: " + infoLog(program_, true);
        glDeleteProgram(program_);
        // Without this the destructor would delete the same name again.
        program_ = 0;
        return false;
    }
    return true;
}

void ShaderProgram::setSamplerUnit(const char* name, GLint unit) const {
    // glUniform1i writes to the program in use, so this one is made current first and stays so
    // afterwards. GL ignores a location of -1, so a sampler the driver dropped does no harm.
    use();
    glUniform1i(uniform(name), unit);
}

}  // namespace engine
