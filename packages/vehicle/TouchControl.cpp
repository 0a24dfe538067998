#include "TouchControl.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/ui/RectTransform.h"

namespace vehicle {

void TouchControl::update() {
    auto* rect = getComponent<engine::ui::RectTransform>();
    if (!rect) return;
    const engine::ui::UiRect area = rect->rect();
    // Keep the finger that went down on this control until it lifts; take a new one that lands on it.
    bool stillDown = false;
    engine::Vec2 at{0.0f};
    for (int i = 0; i < engine::Input::touchCount(); ++i) {
        const engine::Touch t = engine::Input::getTouch(i);
        const bool lifted = t.phase == engine::TouchPhase::Ended || t.phase == engine::TouchPhase::Canceled;
        if (finger_ >= 0 && t.fingerId == finger_) {
            stillDown = !lifted;
            at = t.position;
        } else if (finger_ < 0 && t.phase == engine::TouchPhase::Began && area.contains(t.position)) {
            finger_ = t.fingerId;
            stillDown = true;
            at = t.position;
        }
    }
    if (!stillDown) finger_ = -1;

    offset_ = engine::Vec2(0.0f);
    if (finger_ >= 0 && area.width > 0 && area.height > 0) {
        const engine::Vec2 half = area.size() * 0.5f;
        const engine::Vec2 d = at - area.center();
        // Window y grows downward; up on the stick is throttle.
        offset_ = {std::clamp(d.x / half.x, -1.0f, 1.0f), std::clamp(-d.y / half.y, -1.0f, 1.0f)};
    }
    if (knob) {
        auto* knobRect = knob->getComponent<engine::ui::RectTransform>();
        if (knobRect) {
            if (!knobRestTaken_) {
                knobRest_ = knobRect->anchoredPosition();
                knobRestTaken_ = true;
            }
            const engine::Vec2 travel = rect->sizeDelta() * 0.3f;
            const engine::Vec2 shown = kind_ == Kind::Wheel ? engine::Vec2(offset_.x, 0.0f) : offset_;
            knobRect->setAnchoredPosition(knobRest_ + shown * travel);
        }
    }
    if (auto* controls = getComponentInParent<MobileControls>()) report(*controls);
}

void TouchControl::report(MobileControls& controls) const {
    switch (kind_) {
        case Kind::Pedal: controls.setPedal(pedal_, held()); break;
        case Kind::Wheel: controls.setWheel(offset_.x); break;
        case Kind::Stick: controls.setStick(offset_); break;
    }
}

void TouchControl::onDisable() {
    finger_ = -1;
    offset_ = engine::Vec2(0.0f);
    if (auto* controls = getComponentInParent<MobileControls>()) report(*controls);
}

}  // namespace vehicle
