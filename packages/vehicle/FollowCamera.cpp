#include "FollowCamera.h"

#include <cmath>

#include "VehicleController.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/World.h"

namespace vehicle {

namespace {
float ease(float rate, float dt) { return 1.0f - std::exp(-rate * dt); }
// The shortest turn from one heading to another, in (-180, 180].
float turnBetween(float from, float to) { return engine::normalizeDegrees(to - from + 180.0f) - 180.0f; }
}  // namespace

void FollowCamera::snap() {
    if (!target) return;
    transform().setPosition(target->transform().position());
    transform().setEulerAngles({0, target->transform().eulerAngles().y, 0});
}

void FollowCamera::lateUpdate() {
    if (!target) {
        target = gameObject().world().findObjectOfType<VehicleController>();
        snap();
        if (!target) return;
    }
    // Real time: the view still settles while the game is paused.
    const float dt = static_cast<float>(engine::Time::unscaledDeltaTime());
    const engine::Vec3 goal = target->transform().position();
    engine::Vec3 p = transform().position();
    // A big jump (a revive, a restart) is followed at once rather than flown across.
    if (glm::distance(p, goal) > 25.0f) {
        snap();
        return;
    }
    const float flat = ease(positionRate, dt);
    p.x += (goal.x - p.x) * flat;
    p.z += (goal.z - p.z) * flat;
    p.y += (goal.y - p.y) * ease(heightRate, dt);
    transform().setPosition(p);
    const float heading = target->transform().eulerAngles().y;
    const float here = transform().eulerAngles().y;
    transform().setEulerAngles({0, here + turnBetween(here, heading) * ease(headingRate, dt), 0});
}

}  // namespace vehicle
