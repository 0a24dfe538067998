/*
 * Finds the topmost quad that hides the whole window and cuts away the part of the draw list
 * beneath it. lastCoveringQuad gives a quad number that dropQuadsBefore takes as the list's new
 * start, and kNoCover makes the second call do nothing. Both turn quad numbers into vertex and
 * index offsets by fixed factors, so they rely on a list made of quads alone.
 */
#include "render/UiCover.h"

#include <algorithm>

namespace engine {

namespace {
// Every quad is four vertices and six indices, in the order addQuad made them.
constexpr size_t kQuadVertices = 4;
constexpr size_t kQuadIndices = 6;

// Whether the quad's picture is opaque everywhere: none (plain colour), or one texel stretched over it
// (the UI atlas's white) that is opaque along with its neighbours, which filtering may blend in.
bool opaquePicture(const UiDrawList& list, size_t quad, const Image* picture) {
    if (!picture) return true;
    const Vec2 uv = list.vertices[quad * kQuadVertices].uv;
    for (size_t v = quad * kQuadVertices + 1; v < (quad + 1) * kQuadVertices; ++v)
        if (list.vertices[v].uv != uv) return false;
    if (picture->width <= 0 || picture->height <= 0) return false;
    // Truncation finds the texel holding the uv: 0.5 in a picture 8 wide gives 4, and the loop
    // checks 3 to 5.
    const int cx = static_cast<int>(uv.x * static_cast<float>(picture->width));
    const int cy = static_cast<int>(uv.y * static_cast<float>(picture->height));
    for (int y = cy - 1; y <= cy + 1; ++y)
        for (int x = cx - 1; x <= cx + 1; ++x) {
            // A neighbour off the edge fails the test, so a picture under three texels on either
            // side never counts as opaque.
            if (x < 0 || y < 0 || x >= picture->width || y >= picture->height) return false;
            if (picture->alpha(x, y) != 255) return false;
        }
    return true;
}

bool coversWindow(const UiDrawList& list, size_t quad, float w, float h) {
    float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
    for (size_t v = quad * kQuadVertices; v < (quad + 1) * kQuadVertices; ++v) {
        const UiVertex& vertex = list.vertices[v];
        if (vertex.color.a < 1.0f) return false;
        minX = std::min(minX, vertex.position.x), maxX = std::max(maxX, vertex.position.x);
        minY = std::min(minY, vertex.position.y), maxY = std::max(maxY, vertex.position.y);
    }
    // Axis-aligned corners: the four must span the window (a turned quad has a corner off the box).
    if (minX > 0.0f || minY > 0.0f || maxX < w || maxY < h) return false;
    for (size_t v = quad * kQuadVertices; v < (quad + 1) * kQuadVertices; ++v) {
        const Vec2 p = list.vertices[v].position;
        // Exact comparison works because the extremes were copied from these same vertices.
        if ((p.x != minX && p.x != maxX) || (p.y != minY && p.y != maxY)) return false;
    }
    return true;
}
}  // namespace

size_t lastCoveringQuad(const UiDrawList& list, int windowWidth, int windowHeight) {
    // Twelve indices must come with exactly eight vertices; otherwise quad numbers would not lead
    // to the right vertices.
    if (list.vertices.size() != list.indices.size() / kQuadIndices * kQuadVertices) return kNoCover;
    const auto w = static_cast<float>(windowWidth), h = static_cast<float>(windowHeight);
    for (auto command = list.commands.rbegin(); command != list.commands.rend(); ++command) {
        const size_t first = command->firstIndex / kQuadIndices;
        // Going backwards makes the first hit the topmost. The test runs before the decrement, so
        // quad first is still visited and no wrapped value is used when first is 0.
        for (size_t quad = first + command->indexCount / kQuadIndices; quad-- > first;)
            if (coversWindow(list, quad, w, h) && opaquePicture(list, quad, command->texture.get())) return quad;
    }
    return kNoCover;
}

void dropQuadsBefore(UiDrawList& list, size_t first) {
    if (first == 0 || first == kNoCover) return;
    const auto droppedIndices = static_cast<uint32_t>(first * kQuadIndices);
    const auto droppedVertices = static_cast<uint32_t>(first * kQuadVertices);
    list.vertices.erase(list.vertices.begin(), list.vertices.begin() + droppedVertices);
    list.indices.erase(list.indices.begin(), list.indices.begin() + droppedIndices);
    // Indices still count from the old first vertex: after two dropped quads, index 8 must become
    // 0.
    for (uint32_t& index : list.indices) index -= droppedVertices;
    std::vector<UiDrawCommand> kept;
    for (UiDrawCommand& command : list.commands) {
        const uint32_t end = command.firstIndex + command.indexCount;
        // A command that straddles the cut is trimmed: with 12 indices dropped, one covering 6 up
        // to 24 keeps 12 and starts at 0.
        if (end <= droppedIndices) continue;
        const uint32_t start = std::max(command.firstIndex, droppedIndices);
        kept.push_back({std::move(command.texture), start - droppedIndices, end - start});
    }
    list.commands = std::move(kept);
}

}  // namespace engine
