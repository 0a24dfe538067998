/*
 * Turns anchors, pivot, position and size delta into a rectangle inside a parent's rectangle.
 * layoutIn() does the arithmetic, and pivotPointIn() and fitScaleIn() build on its result.
 * setLayoutResult() stores a layout together with the rectangle its mapping gives.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine::ui {

// The margins are equal on both sides with a pivot of 0.5, because layoutIn() puts the low edge at
// 2 * inset * pivot.
void RectTransform::stretch(float inset) {
    anchorMin_ = Vec2(0.0f);
    anchorMax_ = Vec2(1.0f);
    anchoredPosition_ = Vec2(0.0f);
    sizeDelta_ = Vec2(-2.0f * inset);
}

Vec2 RectTransform::localScale() const {
    const Vec3 s = gameObject().transform().localScale();
    return {s.x, s.y};
}

void RectTransform::setLocalScale(Vec2 s) {
    Transform& t = gameObject().transform();
    t.setLocalScale({s.x, s.y, t.localScale().z});
}

// On one axis, a parent from 0 to 200 with both anchors and the pivot at 0.5, position 20 and size
// 100 gives pivotAt = 120 and a rectangle from 70 to 170.
LayoutRect RectTransform::layoutIn(const LayoutRect& parent) const {
    const Vec2 parentSize = parent.size();
    const Vec2 anchorLo = parent.min + anchorMin_ * parentSize;
    const Vec2 anchorHi = parent.min + anchorMax_ * parentSize;
    const Vec2 size = (anchorHi - anchorLo) + sizeDelta_;
    // anchoredPosition is measured from the point of the anchor span that the pivot names.
    const Vec2 pivotAt = anchorLo + (anchorHi - anchorLo) * pivot_ + anchoredPosition_;
    LayoutRect r;
    r.min = pivotAt - size * pivot_;
    r.max = r.min + size;
    return r;
}

Vec2 RectTransform::pivotPointIn(const LayoutRect& parent) const {
    const LayoutRect r = layoutIn(parent);
    return r.min + r.size() * pivot_;
}

float RectTransform::fitScaleIn(const LayoutRect& parent) const {
    if (!shrinkToFit_) return 1.0f;
    // By size alone, so an element sliding in from off screen keeps its scale on the way.
    const Vec2 size = layoutIn(parent).size();
    // Clamped at zero, so margins wider than the parent give a scale of 0 and not a negative one
    // that would mirror the element.
    const Vec2 room = glm::max(parent.size() - Vec2(2.0f * fitMargin_), Vec2(0.0f));
    float scale = 1.0f;
    for (int axis = 0; axis < 2; ++axis)
        if (size[axis] > room[axis]) scale = std::min(scale, room[axis] / size[axis]);
    return scale;
}

void RectTransform::setLayoutResult(const LayoutRect& layout, const UiMapping& mapping) {
    layout_ = layout;
    mapping_ = mapping;
    rect_ = mapping.apply(layout);
}

}  // namespace engine::ui
