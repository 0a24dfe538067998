#include "ButtonSteering.h"

#include <algorithm>
#include <cmath>

namespace vehicle {

float ButtonSteering::step(float steering, float wish, float speed, float dt) const {
    const float share = std::clamp(std::abs(speed) / kBriskSpeed, 0.0f, 1.0f);
    const float build = buildAtRest + (buildAtSpeed - buildAtRest) * share;
    // Toward the held side it builds; back toward straight (let go, or the other button) it returns.
    const bool building = wish != 0.0f && (steering == 0.0f || (wish > 0.0f) == (steering > 0.0f));
    const float rate = building ? build : build * returnShare;
    const float target = std::clamp(wish, -1.0f, 1.0f);
    const float move = std::clamp(target - steering, -rate * dt, rate * dt);
    // The other button held returns through straight, then builds on the other side.
    return steering + move;
}

float ButtonSteering::lockDegrees(float speed, float wheelBase, float fullLock) const {
    const float v2 = speed * speed;
    if (v2 < 1e-3f) return fullLock;
    // A circle of radius v2 / pull; the bicycle's wheel angle for it.
    const float degrees = std::atan(wheelBase * sidewaysPull / v2) * 57.2957795f;
    return std::min(fullLock, degrees);
}

}  // namespace vehicle
