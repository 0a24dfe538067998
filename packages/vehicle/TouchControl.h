#pragma once
// One on-screen driving control: a pedal or steering button held while a finger that went down on it
// stays down, a steering wheel that the thumb turns round its centre (its angle steers; let go, it
// springs back), or a joystick. It reports to the
// MobileControls above it every frame. Sits on a UI element (it reads the element's window rectangle).

#include "MobileControls.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class RectTransform;
struct UiRect;
}  // namespace engine::ui

namespace vehicle {

class TouchControl : public engine::Behaviour<TouchControl> {
public:
    enum class Kind { Pedal, Wheel, Stick };

    TouchControl() = default;
    TouchControl(Kind kind, MobileControls::Pedal pedal = MobileControls::Gas) : kind_(kind), pedal_(pedal) {}

    // The moving part of a wheel or stick (slides with the finger); optional.
    engine::Ref<engine::GameObject> knob;

    bool held() const { return finger_ >= 0; }
    // -1..1 each way, for a wheel (x) or a stick.
    engine::Vec2 offset() const { return offset_; }
    // The wheel's turn in degrees, clockwise as the player sees it.
    float wheelDegrees() const { return wheelDegrees_; }
    // A wheel turned this far steers fully.
    static constexpr float kWheelLockDegrees = 110.0f;

    void update() override;
    void onDisable() override;

private:
    // Its element's rectangle and the MobileControls above, looked up once and kept while they live
    // (asked for every frame, the look-ups were most of a control's cost).
    engine::ui::RectTransform* rect();
    MobileControls* controls();
    void report(MobileControls& controls) const;
    void turnWheel(const engine::Vec2& finger, const engine::ui::UiRect& area, bool grabbed);

    Kind kind_ = Kind::Pedal;
    MobileControls::Pedal pedal_ = MobileControls::Gas;
    int finger_ = -1;
    engine::Vec2 offset_{0.0f};
    engine::Vec2 knobRest_{0.0f};
    bool knobRestTaken_ = false;
    float wheelDegrees_ = 0.0f;
    float fingerDegrees_ = 0.0f;  // the finger's angle round the wheel last frame
    bool fingerOnRim_ = false;
    // A copy (a template's clone) finds its own.
    struct Found {
        Found() = default;
        Found(const Found&) {}
        Found& operator=(const Found&) { return *this; }
        engine::Ref<engine::ui::RectTransform> rect;
        engine::Ref<MobileControls> controls;
    };
    Found found_;
};

}  // namespace vehicle
