#pragma once
// A UI label: a UTF-8 text in DejaVu Sans (regular or bold) at a size in canvas units, aligned in its
// rectangle left/centre/right and top/middle/bottom, wrapped to the rectangle's width unless told not
// to. An outline and a drop shadow keep it readable over the 3D world. A text is not a raycast target
// unless made one, so labels never block the buttons around them.
//
// A text always tries to fit its rectangle: when it is too wide or too tall at its font size, it is
// set smaller, step by step, down to its minimum size (by default kDefaultMinimumRatio of the font
// size); a label that still does not fit on one line is then wrapped at the minimum. Only a text that
// cannot fit even so overflows (fitted().fits tells).

#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"

namespace engine::ui {

enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

class Text : public Behaviour<Text, Graphic> {
public:
    Text() { setRaycastTarget(false); }
    explicit Text(std::string text, float fontSize = 32.0f, FontStyle style = FontStyle::Regular)
        : text_(std::move(text)), fontSize_(fontSize), style_(style) {
        setRaycastTarget(false);
    }

    const std::string& text() const { return text_; }
    void setText(std::string text) { text_ = std::move(text); }
    float fontSize() const { return fontSize_; }
    void setFontSize(float size) { fontSize_ = size; }
    FontStyle fontStyle() const { return style_; }
    void setFontStyle(FontStyle style) { style_ = style; }
    HorizontalAlign horizontalAlign() const { return hAlign_; }
    VerticalAlign verticalAlign() const { return vAlign_; }
    void setAlignment(HorizontalAlign h, VerticalAlign v) { hAlign_ = h, vAlign_ = v; }
    bool wrap() const { return wrap_; }
    void setWrap(bool wrap) { wrap_ = wrap; }
    float lineSpacing() const { return lineSpacing_; }
    void setLineSpacing(float spacing) { lineSpacing_ = spacing; }
    // The smallest size the text may be set at to fit; 0 or less: kDefaultMinimumRatio of the font size.
    float minFontSize() const;
    void setMinFontSize(float size) { minFontSize_ = size; }
    static constexpr float kDefaultMinimumRatio = 0.6f;

    // A band of `width` canvas units around every letter.
    void setOutline(float width, const Vec4& color) { outlineWidth_ = width, outlineColor_ = color; }
    // A copy of the text behind it, moved by `offset` canvas units (y up).
    void setShadow(Vec2 offset, const Vec4& color) { shadowOffset_ = offset, shadowColor_ = color; }

    struct Fitted {
        const TextLayout* layout = nullptr;
        float fontSize = 0.0f;  // the size it is set at
        bool fits = false;      // false: it overflows the rectangle even at its minimum size
    };
    // How the text is set in a rectangle of `size` canvas units (cached while nothing changes).
    Fitted fitted(Vec2 size);
    // The size the text takes unwrapped at its font size, in canvas units.
    Vec2 preferredSize();

    void paint(UiPainter& painter, const UiBox& box) override;

private:
    std::string text_;
    float fontSize_ = 32.0f;
    FontStyle style_ = FontStyle::Regular;
    HorizontalAlign hAlign_ = HorizontalAlign::Center;
    VerticalAlign vAlign_ = VerticalAlign::Middle;
    bool wrap_ = true;
    float lineSpacing_ = 1.0f;
    float minFontSize_ = 0.0f;
    float outlineWidth_ = 0.0f;
    Vec4 outlineColor_{0.0f};
    Vec2 shadowOffset_{0.0f};
    Vec4 shadowColor_{0.0f};

    struct CacheKey {
        std::string text;
        float fontSize = -1.0f;
        FontStyle style = FontStyle::Regular;
        bool wrap = true;
        Vec2 box{-1.0f};
        float lineSpacing = 0.0f;
        float minFontSize = 0.0f;
        bool operator==(const CacheKey&) const = default;
    };
    CacheKey cacheKey_;
    TextLayout cached_;
    float cachedFontSize_ = 0.0f;
    bool cachedFits_ = false;
};

}  // namespace engine::ui
