/*
 * Turns what the touch widgets last reported into one DriverInput, read according to the chosen
 * scheme. The component enabled last is held in a file-wide pointer, through which the static
 * currentInput reaches it; with none registered or active, the result is an empty input.
 */
#include "MobileControls.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"

namespace vehicle {

namespace {
MobileControls* g_active = nullptr;
// Degrees of phone tilt for full steering.
constexpr float kTiltForFullLock = 25.0f;

// The phone held in landscape: turning it like a wheel tips gravity along its x axis.
float phoneTilt() {
    // Flooring |g.y| at 0.2 keeps the angle calm when the phone lies nearly flat: g.x = 0.1 with
    // g.y = 0 gives about 27 degrees, not 90.
    const engine::Vec3 g = engine::Input::acceleration();
    return glm::degrees(std::atan2(g.x, std::max(std::abs(g.y), 0.2f)));
}
}  // namespace

void MobileControls::selectScheme(int number) {
    if (number < 0 || number >= kSchemeCount) return;
    scheme_ = number;
    pedals_ = {};
    wheel_ = 0.0f;
    stick_ = engine::Vec2(0.0f);
    // Choosing scheme 1 again recentres it: zeroed at 10 degrees, a tilt of 22.5 steers (22.5 -
    // 10) / 25 = 0.5.
    tiltZero_ = number == 1 ? phoneTilt() : 0.0f;
    showChosen();
}

void MobileControls::showChosen() {
    for (int i = 0; i < kSchemeCount; ++i)
        if (schemeRoots[i]) schemeRoots[i]->setActive(i == scheme_);
}

void MobileControls::awake() { showChosen(); }
void MobileControls::onEnable() { g_active = this; }
void MobileControls::onDisable() {
    // Another component may have registered since; its entry must survive this one being disabled.
    if (g_active == this) g_active = nullptr;
}

DriverInput MobileControls::input() const {
    DriverInput in;
    in.throttle = pedals_[Gas] ? 1.0f : 0.0f;
    in.brake = pedals_[Brake] ? 1.0f : 0.0f;
    switch (scheme_) {
        case 0:
            in.steer = (pedals_[SteerRight] ? 1.0f : 0.0f) - (pedals_[SteerLeft] ? 1.0f : 0.0f);
            in.digitalSteer = true;
            break;
        case 1: in.steer = std::clamp((phoneTilt() - tiltZero_) / kTiltForFullLock, -1.0f, 1.0f); break;
        case 2: in.steer = std::clamp(wheel_, -1.0f, 1.0f); break;
        case 3:
            in.steer = std::clamp(stick_.x, -1.0f, 1.0f);
            in.throttle = std::max(in.throttle, std::clamp(stick_.y, 0.0f, 1.0f));
            in.brake = std::max(in.brake, std::clamp(-stick_.y, 0.0f, 1.0f));
            break;
    }
    return in;
}

DriverInput MobileControls::currentInput() {
    if (!g_active || !g_active->isActiveAndEnabled()) return {};
    return g_active->input();
}

}  // namespace vehicle
