#pragma once
// What a UI graphic draws with: axis-aligned quads in window pixels appended to the frame's draw list.
// Plain and rounded shapes come from the UI atlas, so consecutive panels, buttons and labels share one
// draw command.

#include <memory>

#include "engine/core/Image.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiGeometry.h"

namespace engine::ui {

class UiPainter {
public:
    explicit UiPainter(UiDrawList& out) : out_(out) {}

    UiDrawList& drawList() { return out_; }

    void fill(const UiRect& r, const Vec4& color);
    // Corners rounded with `radius` window pixels (clamped to half the shorter side).
    void fillRounded(const UiRect& r, float radius, const Vec4& color);
    // A part of a picture (uv, top-left origin) stretched over r.
    void picture(const UiRect& r, Vec2 uvMin, Vec2 uvMax, const Vec4& color,
                 const std::shared_ptr<const Image>& texture);
    // A part of the UI atlas (its pixels) over r: glyphs.
    void atlasPixels(const UiRect& r, Vec2 pixelMin, Vec2 pixelMax, const Vec4& color);

private:
    void quad(float x0, float y0, float x1, float y1, Vec2 uv0, Vec2 uv1, const Vec4& color,
              const std::shared_ptr<const Image>& texture);
    UiDrawList& out_;
};

}  // namespace engine::ui
