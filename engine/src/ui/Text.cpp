/*
 * Fits a text to its rectangle and draws it as quads from the glyph atlas. paint() takes the
 * layout from fitted(), picks a baked glyph size near the one on screen, places the lines in
 * window pixels and then paints the same quads for shadow, outline and face, in that order.
 * fitted() keeps its last result under a key of the settings it depends on, so an unchanged label
 * in an unchanged box is not laid out again.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "Font.h"
#include "UiPainter.h"

namespace engine::ui {

// Without a positive minFontSize_ the minimum is a fixed share of the font size. The outer min
// keeps a minimum set above fontSize_ from enlarging the text.
float Text::minFontSize() const {
    return std::min(fontSize_, minFontSize_ > 0.0f ? minFontSize_ : fontSize_ * kDefaultMinimumRatio);
}

namespace {

// A hair of slack, so a text laid out exactly to its rectangle's width fits it.
constexpr float kFitSlack = 0.01f;
// Each try sets the text this much smaller than the one before.
constexpr float kShrinkStep = 0.94f;

bool within(const TextLayout& layout, Vec2 box) {
    const Vec2 size = layout.size();
    return size.x <= box.x + kFitSlack && size.y <= box.y + kFitSlack;
}

}  // namespace

Text::Fitted Text::fitted(Vec2 box) {
    CacheKey key{text_, fontSize_, style_, wrap_, box, lineSpacing_, minFontSize_};
    if (!(key == cacheKey_)) {
        const float minimum = minFontSize();
        const float wrapWidth = wrap_ ? box.x : 0.0f;
        cachedFits_ = false;
        // As the text is set (wrapped to the width, or on its own lines), smaller and smaller.
        for (float size = fontSize_;; size = std::max(minimum, size * kShrinkStep)) {
            cached_ = layoutText(text_, {style_, size, wrapWidth, lineSpacing_});
            cachedFontSize_ = size;
            cachedFits_ = within(cached_, box);
            if (cachedFits_ || size <= minimum) break;
        }
        // A label kept on one line that is still too wide breaks into lines at the minimum.
        if (!cachedFits_ && !wrap_ && fontSize_ > 0.0f) {
            TextLayout wrapped = layoutText(text_, {style_, minimum, box.x, lineSpacing_});
            // If the wrapped text does not fit either, the one-line layout at the minimum size
            // stays and the result is reported as not fitting.
            if (within(wrapped, box)) {
                cached_ = std::move(wrapped);
                cachedFits_ = true;
            }
        }
        cacheKey_ = std::move(key);
    }
    // The layout pointer leads into cached_, so a later call with a different key changes what it
    // points to.
    return {&cached_, cachedFontSize_, cachedFits_};
}

// Measured at the full font size on the text's own lines, even when wrap_ is set, and without
// touching the cache.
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
    const Fitted fit = fitted(r.size());
    const TextLayout& layout = *fit.layout;
    if (layout.glyphs.empty()) return;

    const Vec2 scale = glm::abs(box.mapping.scale);
    const float windowPixels = fit.fontSize * scale.y;
    if (windowPixels < 1.0f) return;
    const int bake = Font::bakeSizeFor(windowPixels);
    const float stretch = windowPixels / static_cast<float>(bake);

    const float blockHeight = layout.size().y;
    float top = r.max.y;
    // Layout y points up, so top is the block's upper edge: a block 40 high in a rectangle from 0
    // to 100 gets top = 70, with 30 free above and below.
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
        // Kept in texels, not texture coordinates: the atlas may double while later glyphs are
        // baked, which leaves texel positions alone but changes the coordinates.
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
    // The shadow's y is negated because offsets are given with y up, while the quads are in window
    // pixels with y down.
    if (shadowColor_.a > 0.0f) pass({shadowOffset_.x * scale.x, -shadowOffset_.y * scale.y}, shadowColor_ * tint);
    if (outlineColor_.a > 0.0f && outlineWidth_ > 0.0f) {
        const float w = outlineWidth_ * scale.y;
        // About 1 / sqrt(2), so the diagonal copies lie as far out as the straight ones: w = 2
        // moves them about 1.41 on each axis.
        const float d = w * 0.7071f;
        const Vec2 around[8] = {{w, 0}, {-w, 0}, {0, w}, {0, -w}, {d, d}, {-d, d}, {d, -d}, {-d, -d}};
        for (const Vec2& o : around) pass(o, outlineColor_ * tint);
    }
    pass({0.0f, 0.0f}, drawColor());
}

}  // namespace engine::ui
