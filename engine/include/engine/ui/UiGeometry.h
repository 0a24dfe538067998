#pragma once
// Plain geometry shared by the UI: rectangles in window pixels and the mapping from an element's local
// layout space into the window.
//
// Layout space follows the usual UI convention: canvas units (1280x720 reference pixels), origin at the
// bottom-left of the parent, y up. The window is in pixels with the origin top-left, y down.

#include <algorithm>

#include "engine/core/MathTypes.h"

namespace engine::ui {

// Window pixels, top-left origin.
struct UiRect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    Vec2 min() const { return {x, y}; }
    Vec2 max() const { return {x + width, y + height}; }
    Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    Vec2 size() const { return {width, height}; }
    bool contains(Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    static UiRect fromCorners(Vec2 a, Vec2 b) {
        const Vec2 lo = glm::min(a, b), hi = glm::max(a, b);
        return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
    }
};

// A rectangle in layout space (y up).
struct LayoutRect {
    Vec2 min{0.0f};
    Vec2 max{0.0f};
    Vec2 size() const { return max - min; }
};

// Layout space to window pixels: a scale per axis (flipping y) and an offset. Scales compose down the
// hierarchy, so a scaled panel scales everything inside it about its pivot.
struct UiMapping {
    Vec2 origin{0.0f};  // window position of layout (0, 0)
    Vec2 scale{1.0f};   // window pixels per layout unit

    Vec2 apply(Vec2 local) const { return {origin.x + scale.x * local.x, origin.y - scale.y * local.y}; }
    UiRect apply(const LayoutRect& r) const { return UiRect::fromCorners(apply(r.min), apply(r.max)); }
    Vec2 inverse(Vec2 window) const {
        return {scale.x != 0.0f ? (window.x - origin.x) / scale.x : 0.0f,
                scale.y != 0.0f ? (origin.y - window.y) / scale.y : 0.0f};
    }
    // This mapping after scaling layout space by `s` about the layout point `pivot`.
    UiMapping scaledAbout(Vec2 pivot, Vec2 s) const {
        UiMapping m;
        m.scale = scale * s;
        m.origin = {origin.x + scale.x * pivot.x * (1.0f - s.x), origin.y - scale.y * pivot.y * (1.0f - s.y)};
        return m;
    }
};

// Where an element is this frame: its layout rectangle, the mapping of its layout space into the
// window, and the two combined.
struct UiBox {
    LayoutRect layout;
    UiMapping mapping;
    UiRect rect;
};

}  // namespace engine::ui
