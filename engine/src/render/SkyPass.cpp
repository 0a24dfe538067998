/*
 * Shades the sky into the pixels that earlier depth-tested drawing left at the far plane. A
 * successful init has to come before draw, which uses the program, uniform locations and vertex
 * array made there. Each draw sends one inverse matrix and the frame's colours; the vertex shader
 * turns the matrix into view directions and the fragment shader turns those into colour.
 */
#include "render/SkyPass.h"

#include <glm/gtc/type_ptr.hpp>
#include <glm/matrix.hpp>

namespace engine {

namespace {

// Vertices 0, 1 and 2 land at (-1,-1), (3,-1) and (-1,3), so the whole screen lies inside one
// triangle.
constexpr const char* kVertex = R"(
uniform mat4 uInverseRotation;  // inverse of (projection * view without translation)
out vec3 vDirection;
void main() {
    // One triangle covering the screen, from the vertex index alone.
    vec2 p = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
    vec4 far = uInverseRotation * vec4(p, 1.0, 1.0);
    vDirection = far.xyz / far.w;
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

// The ground colour is reached in full at d.y = -0.25, where -d.y * 4 hits its cap of 1.
constexpr const char* kFragment = R"(
in vec3 vDirection;
out vec4 fragColor;
uniform vec3 uZenith;
uniform vec3 uHorizon;
uniform vec3 uGround;
uniform vec3 uTowardSun;
uniform vec3 uSunColor;
void main() {
    vec3 d = normalize(vDirection);
    vec3 sky = d.y >= 0.0 ? mix(uHorizon, uZenith, pow(d.y, 0.55))
                          : mix(uHorizon, uGround, pow(min(-d.y * 4.0, 1.0), 0.6));
    float toSun = max(dot(d, uTowardSun), 0.0);
    sky += uSunColor * (pow(toSun, 900.0) * 0.9 + pow(toSun, 24.0) * 0.12);
    // Half a step of 8-bit noise breaks the gradient's bands.
    float noise = fract(sin(dot(gl_FragCoord.xy, vec2(12.9898, 78.233))) * 43758.5453) - 0.5;
    fragColor = vec4(min(sky + noise / 255.0, vec3(1.0)), 1.0);
}
)";

}  // namespace

SkyPass::~SkyPass() {
    if (emptyVertexArray_) glDeleteVertexArrays(1, &emptyVertexArray_);
}

bool SkyPass::init(GlDialect dialect, std::string& error) {
    if (!program_.build(dialect, kVertex, kFragment, error)) return false;
    inverseRotation_ = program_.uniform("uInverseRotation");
    zenith_ = program_.uniform("uZenith");
    horizon_ = program_.uniform("uHorizon");
    ground_ = program_.uniform("uGround");
    towardSun_ = program_.uniform("uTowardSun");
    sunColor_ = program_.uniform("uSunColor");
    // Core profiles draw nothing without a vertex array bound, even one with no attributes.
    glGenVertexArrays(1, &emptyVertexArray_);
    return true;
}

void SkyPass::draw(const FrameView& view, const FrameLighting& lighting) {
    const EnvironmentSettings& env = *lighting.environment;
    // Cutting the view to 3x3 drops the camera's translation, so moving the camera never shifts
    // the sky.
    const Mat4 rotation = view.projection * Mat4(glm::mat3(view.view));
    const Mat4 inverse = glm::inverse(rotation);
    program_.use();
    glUniformMatrix4fv(inverseRotation_, 1, GL_FALSE, glm::value_ptr(inverse));
    glUniform3fv(zenith_, 1, glm::value_ptr(env.skyZenith));
    glUniform3fv(horizon_, 1, glm::value_ptr(env.skyHorizon));
    glUniform3fv(ground_, 1, glm::value_ptr(env.skyGround));
    glUniform3fv(towardSun_, 1, glm::value_ptr(lighting.towardSun));
    // Black cancels both glow terms in the shader when there is no sun.
    glUniform3fv(sunColor_, 1, glm::value_ptr(lighting.hasSun ? lighting.sunColor : Vec3(0.0f)));

    // The triangle's depth is exactly 1, equal to a buffer cleared to 1, so GL_LESS would reject
    // it everywhere.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(emptyVertexArray_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LESS);
    glEnable(GL_CULL_FACE);
}

}  // namespace engine
