/*
 * Draws an image graphic into its laid-out box: one stretched picture if it has a picture,
 * otherwise rounded rectangles. The box is first cut to the filled part, then the shadow goes
 * down, then the content over it, so the order of calls is the order of layers.
 */
#include "engine/ui/UiImage.h"

#include <algorithm>
#include <cmath>

#include "UiPainter.h"

namespace engine::ui {

void UiImage::setFillAmount(float amount) { fillAmount_ = std::clamp(amount, 0.0f, 1.0f); }

UiRect UiImage::shownRect(const UiRect& rect) const {
    if (type_ != ImageType::FilledHorizontal) return rect;
    UiRect shown = rect;
    shown.width = rect.width * fillAmount_;
    // Keeps the right edge in place: x 100, width 200 and amount 0.25 give a part 50 wide starting
    // at 250.
    if (fillOrigin_ == FillOrigin::Right) shown.x = rect.x + rect.width - shown.width;
    return shown;
}

void UiImage::paint(UiPainter& painter, const UiBox& box) {
    const UiRect shown = shownRect(box.rect);
    if (shown.width <= 0.0f || shown.height <= 0.0f) return;
    const Vec2 scale = glm::abs(box.mapping.scale);
    const float pixelsPerUnit = std::min(scale.x, scale.y);
    const Vec4 tint = this->tint();

    if (shadowColor_.a > 0.0f) {
        UiRect shadow = shown;
        shadow.x += shadowOffset_.x * scale.x;
        shadow.y -= shadowOffset_.y * scale.y;
        painter.fillRounded(shadow, cornerRadius_ * pixelsPerUnit, shadowColor_ * tint);
    }

    if (picture_) {
        Vec2 uvMin = uvMin_, uvMax = uvMax_;
        if (type_ == ImageType::FilledHorizontal) {
            // The texture range shrinks with the rectangle, so the picture is cropped and not
            // squeezed: a quarter from the right samples 0.75 to 1.
            const float span = (uvMax_.x - uvMin_.x) * fillAmount_;
            if (fillOrigin_ == FillOrigin::Left) uvMax.x = uvMin_.x + span;
            else uvMin.x = uvMax_.x - span;
        }
        painter.picture(shown, uvMin, uvMax, drawColor(), picture_);
        return;
    }

    const float radius = cornerRadius_ * pixelsPerUnit;
    const float border = borderWidth_ * pixelsPerUnit;
    if (border > 0.0f && borderColor_.a > 0.0f) {
        // The border is the whole shape with the inner one laid over it; radius 12 and border 4
        // leave an inner radius of 8.
        painter.fillRounded(shown, radius, borderColor_ * tint);
        const UiRect inner{shown.x + border, shown.y + border, shown.width - 2.0f * border,
                           shown.height - 2.0f * border};
        if (inner.width > 0.0f && inner.height > 0.0f)
            painter.fillRounded(inner, std::max(0.0f, radius - border), drawColor());
        return;
    }
    painter.fillRounded(shown, radius, drawColor());
}

}  // namespace engine::ui
