#pragma once
// The on-screen driving controls: four schemes chosen by number (0 touch buttons, 1 tilt with
// pedals, 2 steering wheel with pedals, 3 joystick). Selecting a number outside 0 to 3 leaves the
// scheme as it was. Each scheme's widgets sit under their own root object, shown only while that
// scheme is chosen; the widgets report into this component, which turns them into driver input.

#include <array>

#include "DriverInput.h"
#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"

namespace vehicle {

class MobileControls : public engine::Behaviour<MobileControls> {
public:
    static constexpr int kSchemeCount = 4;
    enum Pedal { Gas, Brake, SteerLeft, SteerRight, PedalCount };

    // The widget roots of schemes 0 to 3, set by the scene.
    std::array<engine::Ref<engine::GameObject>, kSchemeCount> schemeRoots;

    // Choosing a scheme starts it afresh; choosing tilt takes the phone's angle now as straight ahead.
    void selectScheme(int number);
    int scheme() const { return scheme_; }

    // Reported by the widgets every frame.
    void setPedal(Pedal pedal, bool down) { pedals_[pedal] = down; }
    void setWheel(float steer) { wheel_ = steer; }        // -1..1
    void setStick(engine::Vec2 stick) { stick_ = stick; }  // x steer, y throttle(+)/brake(-), -1..1

    // This component's wish, from the chosen scheme.
    DriverInput input() const;
    // The input of the active controls in the scene (none: zero input).
    static DriverInput currentInput();

    void awake() override;
    void onEnable() override;
    void onDisable() override;

private:
    void showChosen();

    int scheme_ = 0;
    std::array<bool, PedalCount> pedals_{};
    float wheel_ = 0.0f;
    engine::Vec2 stick_{0.0f};
    float tiltZero_ = 0.0f;  // degrees
};

}  // namespace vehicle
