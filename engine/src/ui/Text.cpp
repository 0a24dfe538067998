#include "engine/ui/Text.h"

#include <cmath>

#include "Font.h"
#include "engine/ui/UiPainter.h"

namespace engine::ui {

const TextLayout& Text::layoutFor(float width) {
    CacheKey key{text_, fontSize_, style_, wrap_ ? width : 0.0f, lineSpacing_};
    if (!(key == cacheKey_)) {
        cached_ = layoutText(text_, {style_, fontSize_, key.width, lineSpacing_});
        cacheKey_ = std::move(key);
    }
    return cached_;
}

Vec2 Text::preferredSize() {
    return layoutText(text_, {style_, fontSize_, 0.0f, lineSpacing_}).size();
}

namespace {
struct GlyphQuad {
    UiRect rect;
    Vec2 pixelMin;
    Vec2 pixelMax;
};
}  // namespace

void Text::paint(UiPainter& painter, const UiBox& box) {
    if (text_.empty() || fontSize_ <= 0.0f) return;
    Font* font = Font::get(style_);
    if (!font) return;
    const LayoutRect& r = box.layout;
    const TextLayout& layout = layoutFor(r.size().x);
    if (layout.glyphs.empty()) return;

    const Vec2 scale = glm::abs(box.mapping.scale);
    const float windowPixels = fontSize_ * scale.y;
    if (windowPixels < 1.0f) return;
    const int bake = Font::bakeSizeFor(windowPixels);
    const float stretch = windowPixels / static_cast<float>(bake);

    const float blockHeight = layout.size().y;
    float top = r.max.y;
    if (vAlign_ == VerticalAlign::Middle) top = (r.min.y + r.max.y + blockHeight) * 0.5f;
    else if (vAlign_ == VerticalAlign::Bottom) top = r.min.y + blockHeight;

    std::vector<GlyphQuad> quads;
    quads.reserve(layout.glyphs.size());
    int line = -1;
    Vec2 origin{0.0f};
    for (const LaidOutGlyph& g : layout.glyphs) {
        if (g.line != line) {
            line = g.line;
            const float width = layout.lineWidths[static_cast<size_t>(line)];
            float x = r.min.x;
            if (hAlign_ == HorizontalAlign::Center) x = (r.min.x + r.max.x - width) * 0.5f;
            else if (hAlign_ == HorizontalAlign::Right) x = r.max.x - width;
            const float baseline = top - layout.ascent - static_cast<float>(line) * layout.lineHeight;
            // Whole pixels for the line, and letters at whole pixels from it, keep glyphs crisp and
            // steady relative to each other while the label slides.
            origin = glm::round(box.mapping.apply({x, baseline}));
        }
        const BakedGlyph baked = font->baked(g.glyph, bake);
        if (baked.region.width <= 0) continue;
        const float penX = origin.x + std::round(g.x * scale.x);
        GlyphQuad q;
        q.rect = {penX + static_cast<float>(baked.x0) * stretch, origin.y + static_cast<float>(baked.y0) * stretch,
                  static_cast<float>(baked.region.width) * stretch, static_cast<float>(baked.region.height) * stretch};
        q.pixelMin = {static_cast<float>(baked.region.x), static_cast<float>(baked.region.y)};
        q.pixelMax = q.pixelMin + Vec2(static_cast<float>(baked.region.width), static_cast<float>(baked.region.height));
        quads.push_back(q);
    }

    const Vec4 tint = this->tint();
    auto pass = [&](Vec2 offset, const Vec4& color) {
        for (GlyphQuad q : quads) {
            q.rect.x += offset.x;
            q.rect.y += offset.y;
            painter.atlasPixels(q.rect, q.pixelMin, q.pixelMax, color);
        }
    };
    if (shadowColor_.a > 0.0f) pass({shadowOffset_.x * scale.x, -shadowOffset_.y * scale.y}, shadowColor_ * tint);
    if (outlineColor_.a > 0.0f && outlineWidth_ > 0.0f) {
        const float w = outlineWidth_ * scale.y;
        const float d = w * 0.7071f;
        const Vec2 around[8] = {{w, 0}, {-w, 0}, {0, w}, {0, -w}, {d, d}, {-d, d}, {d, -d}, {-d, -d}};
        for (const Vec2& o : around) pass(o, outlineColor_ * tint);
    }
    pass({0.0f, 0.0f}, drawColor());
}

}  // namespace engine::ui
