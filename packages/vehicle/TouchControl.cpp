#include "TouchControl.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"

namespace vehicle {

engine::ui::RectTransform* TouchControl::rect() {
    if (!found_.rect) found_.rect = getComponent<engine::ui::RectTransform>();
    return found_.rect.get();
}

MobileControls* TouchControl::controls() {
    if (!found_.controls) found_.controls = getComponentInParent<MobileControls>();
    return found_.controls.get();
}

void TouchControl::update() {
    auto* rect = this->rect();
    if (!rect) return;
    const engine::ui::UiRect area = rect->rect();
    // Keep the finger that went down on this control until it lifts; take a new one that lands on it.
    bool stillDown = false;
    bool grabbed = false;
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
            grabbed = true;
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
    if (kind_ == Kind::Wheel) turnWheel(at, area, grabbed);
    if (knob) {
        auto* knobRect = knob->getComponent<engine::ui::RectTransform>();
        if (knobRect) {
            if (!knobRestTaken_) {
                knobRest_ = knobRect->anchoredPosition();
                knobRestTaken_ = true;
            }
            if (kind_ == Kind::Wheel) {
                // The knob is the wheel's top: it goes round the rim as the wheel turns.
                const float radius = glm::length(knobRest_);
                const float a = glm::radians(wheelDegrees_);
                knobRect->setAnchoredPosition(engine::Vec2(std::sin(a), std::cos(a)) * radius);
            } else {
                knobRect->setAnchoredPosition(knobRest_ + offset_ * (rect->sizeDelta() * 0.3f));
            }
        }
    }
    if (auto* controls = this->controls()) report(*controls);
}

void TouchControl::turnWheel(const engine::Vec2& finger, const engine::ui::UiRect& area, bool grabbed) {
    if (finger_ < 0) {
        // Let go: the wheel springs back to straight.
        wheelDegrees_ = 0.0f;
        fingerOnRim_ = false;
        offset_ = engine::Vec2(0.0f);
        return;
    }
    const engine::Vec2 d = finger - area.center();
    // Right at the middle the angle means nothing: wait for the thumb to move out toward the rim.
    if (glm::length(d) < 0.15f * std::min(area.width, area.height)) {
        fingerOnRim_ = false;
    } else {
        // Window y grows downward: clockwise from the top, as the player sees it.
        const float degrees = glm::degrees(std::atan2(d.x, -d.y));
        if (fingerOnRim_ && !grabbed) {
            float turn = degrees - fingerDegrees_;
            if (turn > 180.0f) turn -= 360.0f;
            if (turn < -180.0f) turn += 360.0f;
            wheelDegrees_ = std::clamp(wheelDegrees_ + turn, -kWheelLockDegrees, kWheelLockDegrees);
        }
        fingerDegrees_ = degrees;
        fingerOnRim_ = true;
    }
    offset_ = {wheelDegrees_ / kWheelLockDegrees, 0.0f};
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
    if (auto* controls = this->controls()) report(*controls);
}

}  // namespace vehicle
