#include "driving/WaterSplash.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"

namespace {
constexpr double kQuietSeconds = 1.0;
}

void WaterSplash::onCollisionEnter(const engine::ContactEvent& other) { splash(other); }

// The truck's wheels touch through their contact volumes, which are triggers riding on the truck.
void WaterSplash::onTriggerEnter(const engine::ContactEvent& other) { splash(other); }

void WaterSplash::splash(const engine::ContactEvent& other) {
    // Only what falls in: the truck and its loads, not a trigger of the course.
    if (!effect || !other.rigidBody) return;
    const double now = engine::Time::time();
    if (now - last_ < kQuietSeconds) return;
    last_ = now;
    const engine::Vec3 at = other.hasContact ? other.point : other.rigidBody->transform().position();
    effect->transform().setPosition({at.x, surface, at.z});
    for (engine::ParticleSystem* system : effect->getComponentsInChildren<engine::ParticleSystem>()) system->restart(false);
}
