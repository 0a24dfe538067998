/*
 * Builds a camera-facing quad for each particle in front of the camera and draws them all in at
 * most two calls. collect() sorts the particles into a blended and an additive list and writes
 * their quads into one vertex array, blended ones first. draw() uploads that array and finds the
 * border between the two parts from the blended list's size, so the lists must stay as collect()
 * left them. init() has to succeed before either, because collect() may already grow the index
 * buffer.
 */
#include "render/ParticlePass.h"

#include <glm/geometric.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/core/World.h"
#include "render/PictureRecord.h"
#include "render/VertexLayout.h"

namespace engine {

namespace {

// Positions arrive in world space, already turned toward the camera, so there is no model matrix.
// The locations match the attributes listed in init().
constexpr const char* kVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in float aShape;
layout(location = 3) in vec4 aColor;
uniform mat4 uViewProjection;
out vec2 vUv;
out float vShape;
out vec4 vColor;
void main() {
    vUv = aUv;
    vShape = aShape;
    vColor = aColor;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// Shapes: 0 soft circle, 1 spark (bright core, fading toward both ends), 2 solid square.
constexpr const char* kFragment = R"(
in vec2 vUv;
in float vShape;
in vec4 vColor;
out vec4 fragColor;
void main() {
    vec2 c = vUv * 2.0 - 1.0;
    float a;
    if (vShape < 0.5) {
        float r = length(c);
        a = 1.0 - smoothstep(0.0, 1.0, r);
    } else if (vShape < 1.5) {
        a = (1.0 - c.x * c.x) * (1.0 - abs(c.y));
    } else {
        a = 1.0;
    }
    fragColor = vec4(vColor.rgb, vColor.a * a);
    if (fragColor.a < 0.004) discard;
}
)";

// Adding 0.5 rounds to the nearest step: 0.5 becomes 128. Values out of range are clamped first,
// as the cast would not be defined for them.
uint8_t toByte(float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

}  // namespace

ParticlePass::~ParticlePass() {
    if (vao_) glDeleteVertexArrays(1, &vao_);
    if (vbo_) glDeleteBuffers(1, &vbo_);
    if (ibo_) glDeleteBuffers(1, &ibo_);
}

bool ParticlePass::init(GlDialect dialect, std::string& error) {
    if (!program_.build(dialect, kVertex, kFragment, error)) return false;
    viewProjection_ = program_.uniform("uViewProjection");
    makeInterleavedVertexArray(vao_, vbo_, ibo_, sizeof(Vertex),
                               {{0, 3, GL_FLOAT, offsetof(Vertex, position)},
                                {1, 2, GL_FLOAT, offsetof(Vertex, uv)},
                                {2, 1, GL_FLOAT, offsetof(Vertex, shape)},
                                {3, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color)}});
    glBindVertexArray(0);
    return true;
}

void ParticlePass::ensureCapacity(size_t quads) {
    if (quads <= capacityQuads_) return;
    // Grows well past the need so that a rising count seldom rebuilds the indices: the first 10
    // quads reserve 256, and 300 quads after that reserve 768.
    capacityQuads_ = std::max(quads, capacityQuads_ * 2 + 256);
    // The index pattern of quads never changes, so it is written only when the buffer grows.
    std::vector<uint32_t> indices;
    indices.reserve(capacityQuads_ * 6);
    // Two triangles share the diagonal from corner 0 to corner 2; quad 1 gets 4, 5, 6, 4, 6, 7.
    for (uint32_t q = 0; q < capacityQuads_; ++q)
        for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) indices.push_back(q * 4 + i);
    // The index buffer binding is part of the vertex array, so binding the array selects the
    // buffer to be filled.
    glBindVertexArray(vao_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)), indices.data(),
                 GL_STATIC_DRAW);
    glBindVertexArray(0);
    vertices_.reserve(capacityQuads_ * 4);
}

void ParticlePass::addQuad(const Particle& p, ParticleTexture texture, const FrameView& view) {
    Vec3 right, up;
    if (texture == ParticleTexture::Spark) {
        // Stretched along the velocity as the camera sees it: 50 ms of travel, at least the size.
        Vec3 along = p.velocity - view.cameraForward * glm::dot(p.velocity, view.cameraForward);
        const float speed = glm::length(along);
        // A spark flying straight toward or away from the camera has no direction on screen, so it
        // stands upright instead of being divided by almost zero.
        along = speed > 1e-4f ? along / speed : view.cameraUp;
        // Half the length: at speed 10 and size 0.2 the spark covers 0.5 units, so 0.25 each way.
        // Its full width is a quarter of the size, here 0.05.
        right = along * std::max(p.size, speed * 0.05f) * 0.5f;
        up = glm::cross(view.cameraForward, along) * (p.size * 0.125f);
    } else {
        // Rotation turns the camera's right and up axes within the screen plane, so the quad keeps
        // facing the viewer.
        const float c = std::cos(p.rotation), s = std::sin(p.rotation);
        const float half = p.size * 0.5f;
        right = (view.cameraRight * c + view.cameraUp * s) * half;
        up = (view.cameraUp * c - view.cameraRight * s) * half;
    }
    // The enum's value goes to the shader as a number, so its order must match the shapes numbered
    // there.
    const float shape = static_cast<float>(static_cast<int>(texture));
    const uint8_t color[4] = {toByte(p.colour.r), toByte(p.colour.g), toByte(p.colour.b), toByte(p.colour.a)};
    // The corners follow the edge in the same order as the uvs below, as the index pattern
    // expects.
    const Vec3 corners[4] = {p.position - right - up, p.position + right - up, p.position + right + up,
                             p.position - right + up};
    static constexpr float kUvs[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (int i = 0; i < 4; ++i)
        vertices_.push_back({{corners[i].x, corners[i].y, corners[i].z}, {kUvs[i][0], kUvs[i][1]}, shape,
                             {color[0], color[1], color[2], color[3]}});
}

void ParticlePass::collect(const World* world, const FrameView& view) {
    blended_.clear();
    additive_.clear();
    // Cleared before the world is checked, so that without a world draw() finds no vertices and
    // shows nothing.
    vertices_.clear();
    drawn_ = 0;
    if (!world) return;
    for (const ParticleSystem* system : world->findObjectsOfType<ParticleSystem>()) {
        if (!system->enabled() || system->particleCount() == 0) continue;
        const ParticleSettings& settings = system->settings();
        auto& list = settings.blend == ParticleBlend::Additive ? additive_ : blended_;
        for (const Particle& p : system->particles()) {
            const float depth = glm::dot(p.position - view.cameraPosition, view.cameraForward);
            // Particles level with the camera or behind it are dropped.
            if (depth <= 0.0f) continue;
            // Points into the system's own particles, which is good only until they next change;
            // draw() uses just the list sizes.
            list.push_back({&p, settings.texture, depth});
        }
    }
    if (blended_.empty() && additive_.empty()) return;
    // Additive particles need no sorting, because a sum is the same in any order.
    std::sort(blended_.begin(), blended_.end(), [](const Sorted& a, const Sorted& b) { return a.depth > b.depth; });

    ensureCapacity(blended_.size() + additive_.size());
    for (const Sorted& s : blended_) addQuad(*s.particle, s.texture, view);
    for (const Sorted& s : additive_) addQuad(*s.particle, s.texture, view);
}

void ParticlePass::describe(PictureRecord& record) const {
    // The vertices alone don't show which of them are blended and which additive, so the border is
    // recorded as well.
    record.add(blended_.size());
    record.addAll(vertices_);
}

void ParticlePass::draw(const FrameView& view) {
    if (vertices_.empty()) return;
    program_.use();
    glUniformMatrix4fv(viewProjection_, 1, GL_FALSE, glm::value_ptr(view.viewProjection));
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    // Fresh storage each frame lets the driver keep the old data for draws still in progress
    // instead of waiting for them.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)), vertices_.data(),
                 GL_STREAM_DRAW);
    glEnable(GL_BLEND);
    // Particles are still tested against the scene's depth but write none, so their faint edges
    // don't hide what is drawn later.
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    if (!blended_.empty()) {
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(blended_.size() * 6), GL_UNSIGNED_INT, nullptr);
    }
    if (!additive_.empty()) {
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
        // The additive quads' indices start after the blended ones, counted in bytes: 10 blended
        // quads give 10 * 6 * 4 = 240.
        const auto offset = blended_.size() * 6 * sizeof(uint32_t);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(additive_.size() * 6), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(offset));
    }
    // Restores the depth writes, blending and culling state changed above for the passes that
    // follow.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
    glBindVertexArray(0);
    drawn_ = static_cast<int>(blended_.size() + additive_.size());
}

}  // namespace engine
