/*
 * Tilts a plank toward the end the truck stands on, at a limited rate. awake sets the starting
 * pose; update works out the truck's place against the untilted plank and moves angle_. With no
 * truck on it the plank keeps its present tilt.
 */
#include "driving/Seesaw.h"

#include <algorithm>
#include <cmath>

#include "vehicle/VehicleController.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

void Seesaw::awake() {
    // A second pass would take the tilted rotation as rest_ and add the tilt again.
    if (captured_) return;
    rest_ = transform().localRotation();
    angle_ = -tiltDegrees;
    captured_ = true;
    transform().setLocalRotation(rest_ * glm::angleAxis(glm::radians(angle_), engine::Vec3(1, 0, 0)));
}

void Seesaw::update() {
    auto* truck = gameObject().world().findObjectOfType<vehicle::VehicleController>();
    if (!truck) return;
    // The truck's place in the level (untilted) frame of the plank.
    engine::Transform& t = transform();
    const engine::Vec3 offset = truck->transform().position() - t.position();
    // rest_ is local, so the parent's rotation goes in front of it. Leaving the tilt out keeps the
    // box tested below fixed while the plank turns.
    const engine::Quat level = t.parent() ? t.parent()->rotation() * rest_ : rest_;
    const engine::Vec3 local = glm::inverse(level) * offset;
    const bool onPlank = std::abs(local.x) < halfWidth + 0.5f && std::abs(local.z) < halfLength + 1.0f &&
                         local.y > -1.0f && local.y < 4.0f;
    if (!onPlank) return;
    const float wanted = local.z > 0 ? tiltDegrees : -tiltDegrees;
    const float step = degreesPerSecond * static_cast<float>(engine::Time::deltaTime());
    // At 12 degrees per second a 0.02 s frame moves at most 0.24, so the full swing from -10 to 10
    // takes about 1.7 s.
    angle_ += std::clamp(wanted - angle_, -step, step);
    // A positive angle puts the far (+z) end down: about +X, +z turns toward -y.
    t.setLocalRotation(rest_ * glm::angleAxis(glm::radians(angle_), engine::Vec3(1, 0, 0)));
}
