#pragma once
// The layout of a UI element: where its rectangle sits inside its parent's.
//
// Anchors are fractions of the parent's rectangle (0,0 bottom-left, 1,1 top-right). With both anchors
// at one point the element has a fixed size (sizeDelta) and sits at anchoredPosition from that point;
// with anchors apart it stretches, and sizeDelta is what it adds to the anchored span. The pivot (a
// fraction of the element's own rectangle) is the point placed at anchoredPosition and the point the
// element scales about. Units are canvas units (the 1280x720 reference), y up.
//
// The scale is the scene object's own transform scale (x, y), so transform().setLocalScale works on
// UI elements as on any object, and it scales the children too.
//
// The UI system lays out every canvas each frame; rect() is the result in window pixels.

#include "engine/core/Component.h"
#include "engine/ui/UiGeometry.h"

namespace engine::ui {

class RectTransform : public Behaviour<RectTransform> {
public:
    RectTransform() = default;

    Vec2 anchorMin() const { return anchorMin_; }
    Vec2 anchorMax() const { return anchorMax_; }
    Vec2 pivot() const { return pivot_; }
    Vec2 anchoredPosition() const { return anchoredPosition_; }
    Vec2 sizeDelta() const { return sizeDelta_; }
    void setAnchorMin(Vec2 a) { anchorMin_ = a; }
    void setAnchorMax(Vec2 a) { anchorMax_ = a; }
    void setAnchors(Vec2 min, Vec2 max) { anchorMin_ = min, anchorMax_ = max; }
    // Both anchors at one point of the parent (a fixed-size element).
    void setAnchor(Vec2 point) { anchorMin_ = anchorMax_ = point; }
    void setPivot(Vec2 p) { pivot_ = p; }
    void setAnchoredPosition(Vec2 p) { anchoredPosition_ = p; }
    void setSizeDelta(Vec2 s) { sizeDelta_ = s; }
    // Fills the parent, inset by `inset` canvas units on every side.
    void stretch(float inset = 0.0f);

    Vec2 localScale() const;
    void setLocalScale(Vec2 s);

    // Keeps the element within its parent on any screen shape: when its rectangle is wider or taller
    // than the parent less `margin` canvas units on each side, the layout scales it down evenly about
    // its pivot until it is not. It is never scaled up. (By size only: place it where it fits.)
    void shrinkToFit(float margin) { shrinkToFit_ = true, fitMargin_ = margin; }
    // The even scale that keeps it inside `parent` (1 unless shrinkToFit is on and it is needed).
    float fitScaleIn(const LayoutRect& parent) const;

    // This element's rectangle in its parent's layout space, before its own scale.
    LayoutRect layoutIn(const LayoutRect& parent) const;
    // Its point that the pivot names, in the same space.
    Vec2 pivotPointIn(const LayoutRect& parent) const;

    // Results of the latest layout pass: the rectangle in window pixels (scale included), the layout
    // rectangle and the mapping of this element's layout space into the window.
    const UiRect& rect() const { return rect_; }
    const LayoutRect& layoutRect() const { return layout_; }
    const UiMapping& mapping() const { return mapping_; }
    // Set by the layout pass.
    void setLayoutResult(const LayoutRect& layout, const UiMapping& mapping);

private:
    Vec2 anchorMin_{0.5f};
    Vec2 anchorMax_{0.5f};
    Vec2 pivot_{0.5f};
    Vec2 anchoredPosition_{0.0f};
    Vec2 sizeDelta_{100.0f, 100.0f};
    bool shrinkToFit_ = false;
    float fitMargin_ = 0.0f;
    LayoutRect layout_;
    UiMapping mapping_;
    UiRect rect_;
};

}  // namespace engine::ui
