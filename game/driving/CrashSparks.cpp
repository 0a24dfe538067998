#include "driving/CrashSparks.h"

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/particles/ParticleSystem.h"

void CrashSparks::playAt(const engine::Vec3& point, const engine::Vec3& away) {
    // The emitters spray along their local +Y: tilt that half-way between the surface's outward
    // direction and straight up, so sparks shower up off the obstacle instead of into the ground.
    engine::Vec3 along = away;
    if (glm::length(along) < 1e-4f) along = {0.0f, 1.0f, 0.0f};
    along = glm::normalize(along) + engine::Vec3(0.0f, 1.0f, 0.0f);
    // Straight down (a load landing on its top) has no half-way: spray straight up then.
    along = glm::length(along) < 1e-3f ? engine::Vec3(0.0f, 1.0f, 0.0f) : glm::normalize(along);
    transform().setPosition(point);
    transform().setRotation(engine::Quat(engine::Vec3(0.0f, 1.0f, 0.0f), along));
    for (engine::ParticleSystem* system : gameObject().getComponents<engine::ParticleSystem>()) system->restart(true);
}
