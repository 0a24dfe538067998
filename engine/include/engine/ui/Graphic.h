#pragma once
// Something a UI element draws (an image, a text). Its colour is multiplied by a tint that a button or
// toggle sets for its pressed and disabled looks, so game code may set the colour freely.
//
// A graphic that is a raycast target takes presses inside its rectangle: the press goes to the
// nearest button or toggle on its object or above it, and never to anything drawn below it, so an
// image covering a button blocks it even when fully transparent.

#include "engine/core/Component.h"
#include "engine/ui/UiGeometry.h"

namespace engine::ui {

class UiPainter;

class Graphic : public Component {
public:
    Vec4 color() const { return color_; }
    void setColor(const Vec4& color) { color_ = color; }
    Vec4 tint() const { return tint_; }
    void setTint(const Vec4& tint) { tint_ = tint; }
    // The colour drawn: colour times tint.
    Vec4 drawColor() const { return color_ * tint_; }

    bool raycastTarget() const { return raycastTarget_; }
    void setRaycastTarget(bool target) { raycastTarget_ = target; }

    virtual void paint(UiPainter& painter, const UiBox& box) = 0;

protected:
    Graphic() = default;
    Graphic(const Graphic&) = default;

private:
    Vec4 color_{1.0f};
    Vec4 tint_{1.0f};
    bool raycastTarget_ = true;
};

}  // namespace engine::ui
