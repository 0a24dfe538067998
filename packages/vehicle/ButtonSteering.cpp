#include "ButtonSteering.h"

#include <algorithm>
#include <cmath>

#include "engine/core/MathTypes.h"

namespace vehicle {

float ButtonSteering::step(float steering, float wish, float speed, float dt) const {
    const float share = std::clamp(std::abs(speed) / kBriskSpeed, 0.0f, 1.0f);
    const float build = buildAtRest + (buildAtSpeed - buildAtRest) * share;
    // Toward the held side it builds; back toward straight (let go, or the other button) it returns.
    const bool building = wish != 0.0f && (steering == 0.0f || (wish > 0.0f) == (steering > 0.0f));
    const float rate = building ? build : build * returnShare;
    // The other button held returns through straight, then builds on the other side.
    const float target = std::clamp(wish, -1.0f, 1.0f);
    return steering + std::clamp(target - steering, -rate * dt, rate * dt);
}

float ButtonSteering::lockDegrees(float speed, float wheelBase, float fullLock) const {
    const float v2 = speed * speed;
    if (v2 < 1e-3f) return fullLock;
    // A circle of radius v2 / pull; the bicycle's wheel angle for it.
    return std::min(fullLock, glm::degrees(std::atan(wheelBase * sidewaysPull / v2)));
}

}  // namespace vehicle
