#pragma once
// A UI element's image: a plain colour or a picture, square or with rounded corners, optionally with a
// drop shadow and a border (the look of the game's panels and buttons). A horizontally filled image
// shows only the part fillAmount (0..1) of its width from its origin side, for progress bars and
// count-downs. A disabled image is neither drawn nor hit.

#include <memory>

#include "engine/core/Image.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

enum class ImageType { Simple, FilledHorizontal };
enum class FillOrigin { Left, Right };

class UiImage : public Behaviour<UiImage, Graphic> {
public:
    UiImage() = default;
    explicit UiImage(const Vec4& color) { setColor(color); }

    const std::shared_ptr<const Image>& picture() const { return picture_; }
    void setPicture(std::shared_ptr<const Image> picture) { picture_ = std::move(picture); }
    // The part of the picture shown, in its uv (top-left origin); all of it by default.
    void setPictureUv(Vec2 uvMin, Vec2 uvMax) { uvMin_ = uvMin, uvMax_ = uvMax; }

    ImageType type() const { return type_; }
    void setType(ImageType type) { type_ = type; }
    float fillAmount() const { return fillAmount_; }
    void setFillAmount(float amount);
    FillOrigin fillOrigin() const { return fillOrigin_; }
    void setFillOrigin(FillOrigin origin) { fillOrigin_ = origin; }

    // Canvas units; 0 draws square corners. Pictures are always drawn square.
    float cornerRadius() const { return cornerRadius_; }
    void setCornerRadius(float radius) { cornerRadius_ = radius; }
    // A copy of the shape drawn behind it, moved by `offset` canvas units (y up: (0, -6) is below).
    void setShadow(Vec2 offset, const Vec4& color) { shadowOffset_ = offset, shadowColor_ = color; }
    void clearShadow() { shadowColor_.a = 0.0f; }
    // A band of `width` canvas units around the inside of the shape.
    void setBorder(float width, const Vec4& color) { borderWidth_ = width, borderColor_ = color; }

    // The window rectangle drawn for a box: all of it, or the filled part.
    UiRect shownRect(const UiRect& rect) const;

    void paint(UiPainter& painter, const UiBox& box) override;

private:
    std::shared_ptr<const Image> picture_;
    Vec2 uvMin_{0.0f};
    Vec2 uvMax_{1.0f};
    ImageType type_ = ImageType::Simple;
    float fillAmount_ = 1.0f;
    FillOrigin fillOrigin_ = FillOrigin::Left;
    float cornerRadius_ = 0.0f;
    Vec2 shadowOffset_{0.0f};
    Vec4 shadowColor_{0.0f};
    float borderWidth_ = 0.0f;
    Vec4 borderColor_{0.0f};
};

}  // namespace engine::ui
