/*
 * Turns the object about its own vertical axis while `garage` is shown, and eases it back to its
 * starting rotation otherwise. update() changes only `heading_`, and apply() rebuilds the rotation
 * from `home_`, so rounding errors do not pile up in the transform.
 */
#include "frontend/ShowcaseTurntable.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace {
constexpr float kSnapDegrees = 0.05f;

// The same heading in (-180, 180].
float signedDegrees(float degrees) {
    const float folded = std::fmod(degrees, 360.0f);
    if (folded > 180.0f) return folded - 360.0f;
    if (folded <= -180.0f) return folded + 360.0f;
    return folded;
}
}  // namespace

void ShowcaseTurntable::start() { home_ = transform().localRotation(); }

void ShowcaseTurntable::update() {
    const auto dt = static_cast<float>(engine::Time::deltaTime());
    if (dt <= 0.0f) return;
    if (garage && garage->activeInHierarchy()) {
        heading_ = std::fmod(heading_ + degreesPerSecond * dt, 360.0f);
        if (heading_ < 0.0f) heading_ += 360.0f;
        apply();
        return;
    }
    // The exact test works because the snap below stores a true 0.
    if (heading_ == 0.0f) return;
    // Home the shorter way round.
    const float left = signedDegrees(heading_);
    // At 26 degrees per second and a 0.02 second frame the limit is 1.04. From heading 350, `left`
    // is -10, the step -0.6 and the new heading 350.6.
    const float limit = 2.0f * std::abs(degreesPerSecond) * dt;
    const float step = std::clamp(left * std::min(homingRate * dt, 1.0f), -limit, limit);
    const float after = left - step;
    heading_ = std::abs(after) < kSnapDegrees ? 0.0f : (after < 0.0f ? after + 360.0f : after);
    apply();
}

void ShowcaseTurntable::apply() {
    const engine::Quat turn = glm::angleAxis(glm::radians(heading_), engine::Vec3(0.0f, 1.0f, 0.0f));
    transform().setLocalRotation(home_ * turn);
}
