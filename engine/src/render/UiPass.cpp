/*
 * Turns a UI layer into a draw list and sends it to GL as blended triangles. After a successful
 * init, build fills list_ and removes what a covering quad hides, describe may read the result,
 * and drawBuilt draws and empties it. drawList does the GL work for any list: it uploads all the
 * geometry at once, then draws the commands in list order, so later ones blend over earlier ones.
 */
#include "render/UiPass.h"

#include "render/UiCover.h"

#include <cstddef>

#include "render/GpuResources.h"
#include "render/PictureRecord.h"
#include "render/VertexLayout.h"

namespace engine {

namespace {

// In a window 800 wide, x = 0, 400 and 800 become -1, 0 and 1, while y = 0 becomes +1 at the top.
constexpr const char* kVertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uWindowSize;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    // Window pixels, top-left origin and y down, to clip space.
    vec2 ndc = vec2(aPosition.x / uWindowSize.x * 2.0 - 1.0, 1.0 - aPosition.y / uWindowSize.y * 2.0);
    gl_Position = vec4(ndc, 0.0, 1.0);
}
)";

// The mix picks between the two texture kinds by a uniform, so a list can alternate them without
// changing programs.
constexpr const char* kFragment = R"(
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
uniform sampler2D uTexture;
uniform float uCoverage;  // 1 for a coverage texture (its red is the alpha of white), else 0
void main() {
    vec4 texel = texture(uTexture, vUv);
    fragColor = vColor * mix(texel, vec4(1.0, 1.0, 1.0, texel.r), uCoverage);
}
)";

}  // namespace

UiPass::~UiPass() {
    if (vao_) glDeleteVertexArrays(1, &vao_);
    if (vbo_) glDeleteBuffers(1, &vbo_);
    if (ibo_) glDeleteBuffers(1, &ibo_);
}

bool UiPass::init(GlDialect dialect, std::string& error) {
    if (!program_.build(dialect, kVertex, kFragment, error)) return false;
    windowSize_ = program_.uniform("uWindowSize");
    coverage_ = program_.uniform("uCoverage");
    program_.setSamplerUnit("uTexture", 0);
    makeInterleavedVertexArray(vao_, vbo_, ibo_, sizeof(UiVertex),
                               {{0, 2, GL_FLOAT, offsetof(UiVertex, position)},
                                {1, 2, GL_FLOAT, offsetof(UiVertex, uv)},
                                {2, 4, GL_FLOAT, offsetof(UiVertex, color)}});
    // Unbound so that a later index buffer binding elsewhere does not replace the one stored in
    // this array.
    glBindVertexArray(0);
    return true;
}

void UiPass::draw(UiLayer& layer, int windowWidth, int windowHeight, GpuResources& resources) {
    build(layer, windowWidth, windowHeight);
    drawBuilt(windowWidth, windowHeight, resources);
}

bool UiPass::build(UiLayer& layer, int windowWidth, int windowHeight) {
    layer.buildDrawList(list_, windowWidth, windowHeight);
    const size_t cover = lastCoveringQuad(list_, windowWidth, windowHeight);
    // With kNoCover this leaves the list whole, so no test is needed here.
    dropQuadsBefore(list_, cover);
    return cover != kNoCover;
}

void UiPass::drawBuilt(int windowWidth, int windowHeight, GpuResources& resources) {
    drawList(list_, windowWidth, windowHeight, resources);
    // Emptied (its capacity kept) so it holds no picture alive between frames.
    discardBuilt();
}

// Reads list_ as it stands, so it has to run after build and before drawBuilt or discardBuilt
// empties it.
void UiPass::describe(PictureRecord& record) const {
    record.addAll(list_.vertices);
    record.addAll(list_.indices);
    for (const UiDrawCommand& command : list_.commands) {
        record.addShared(command.texture);
        record.add(command.firstIndex);
        record.add(command.indexCount);
    }
}

void UiPass::drawList(const UiDrawList& list, int windowWidth, int windowHeight, GpuResources& resources) {
    // Reset ahead of the early return, so an empty list reports 0 triangles and not the previous
    // count.
    triangles_ = 0;
    if (list.commands.empty() || list.indices.empty()) return;
    program_.use();
    glUniform2f(windowSize_, static_cast<float>(windowWidth), static_cast<float>(windowHeight));
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.vertices.size() * sizeof(UiVertex)),
                 list.vertices.data(), GL_STREAM_DRAW);
    // Binding vao_ also brought back ibo_, since the index buffer is part of the array's state.
    // GL_ARRAY_BUFFER is not, which is why vbo_ is bound by hand above.
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.indices.size() * sizeof(uint32_t)),
                 list.indices.data(), GL_STREAM_DRAW);

    // Every UI vertex has clip z 0, which the depth test would compare with the scene's depths.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Straight alpha over the scene; the framebuffer's own alpha stays opaque for screenshots.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    glActiveTexture(GL_TEXTURE0);
    // A bound sampler overrides the texture's own filtering and wrapping on this unit, so it is
    // unbound after the loop to keep it from affecting later draws.
    glBindSampler(0, resources.clampSampler());
    GLuint bound = 0;
    float coverage = 0.0f;
    // The program keeps the uniform from the last draw, so it is set once to match the local copy;
    // the loop then sends only changes.
    glUniform1f(coverage_, coverage);
    for (const UiDrawCommand& command : list.commands) {
        if (command.indexCount == 0) continue;
        const GLuint texture = resources.texture(command.texture, GpuResources::Mipmaps::No);
        if (texture != bound) {
            glBindTexture(GL_TEXTURE_2D, texture);
            bound = texture;
            const float isCoverage = command.texture && command.texture->format == PixelFormat::Coverage8 ? 1.0f : 0.0f;
            if (isCoverage != coverage) glUniform1f(coverage_, coverage = isCoverage);
        }
        // With an index buffer bound, the pointer is a byte offset: firstIndex 6 becomes 24.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(command.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(static_cast<size_t>(command.firstIndex) * sizeof(uint32_t)));
        triangles_ += static_cast<int>(command.indexCount / 3);
    }
    glBindSampler(0, 0);
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glBindVertexArray(0);
}

}  // namespace engine
