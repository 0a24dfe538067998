#pragma once
// What the UI draws in a frame, as textured, coloured triangles in window pixels (origin top-left, y
// down), in back-to-front order. The UI system fills it; the renderer draws it on top of the 3D scene
// with alpha blending and no depth test.
//
// THIS HEADER IS THE CONTRACT between the UI (engine/src/ui/) and the renderer (engine/src/render/).

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/MathTypes.h"
#include "engine/core/Image.h"

namespace engine {

struct UiVertex {
    Vec2 position;  // window pixels
    Vec2 uv;        // into the command's texture; ignored without one
    Vec4 color;     // straight (not premultiplied) RGBA, 0..1; multiplies the texture
};

struct UiDrawCommand {
    std::shared_ptr<const Image> texture;  // null: plain colour
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
};

struct UiDrawList {
    std::vector<UiVertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<UiDrawCommand> commands;

    void clear() {
        vertices.clear();
        indices.clear();
        commands.clear();
    }
    // Corners in window pixels: top-left, top-right, bottom-right, bottom-left; uv likewise.
    void addQuad(const Vec2 corners[4], const Vec2 uvs[4], const Vec4& color,
                 const std::shared_ptr<const Image>& texture) {
        const auto base = static_cast<uint32_t>(vertices.size());
        for (int i = 0; i < 4; ++i) vertices.push_back({corners[i], uvs[i], color});
        if (commands.empty() || commands.back().texture != texture)
            commands.push_back({texture, static_cast<uint32_t>(indices.size()), 0});
        for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) indices.push_back(base + i);
        commands.back().indexCount += 6;
    }
};

// Implemented by the UI system; the renderer asks it for the frame's draw list after drawing the scene.
class UiLayer {
public:
    virtual ~UiLayer() = default;
    virtual void buildDrawList(UiDrawList& out, int windowWidth, int windowHeight) = 0;
};

}  // namespace engine
