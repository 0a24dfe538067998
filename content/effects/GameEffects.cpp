/*
 * Hangs particle effects beneath a truck, a water object or a finish line and adds the components
 * that play them. Wheel dust builds its particle systems directly from wheelDustSettings(); the
 * other effects come from presets through buildEffect, which is given the parent object. Where a
 * component sits on the parent, it is handed the emitters or the effect object here, so the two
 * must be set up together.
 */
#include "effects/GameEffects.h"

#include "driving/CrashSparks.h"
#include "driving/FinishConfetti.h"
#include "driving/WaterSplash.h"
#include "driving/WheelDust.h"
#include "effects/EffectPresets.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/particles/ParticleSystem.h"

namespace content {

void addWheelDust(engine::World& world, engine::GameObject& truckRoot, const std::array<engine::Vec3, 2>& rearHubs,
                  float wheelRadius) {
    auto& dust = truckRoot.addComponent<WheelDust>();
    for (std::size_t side = 0; side < rearHubs.size(); ++side) {
        const engine::Vec3 hub = rearHubs[side];
        // With a wheel radius of 0.5 and a hub at y 0.5, z -1.5, the emitter sits at y 0.1, z
        // -1.95: about 1.2 radii from the hub, just clear of the tyre.
        engine::GameObject& emitter = world.createObject(side == 0 ? "Dust RL" : "Dust RR", &truckRoot);
        // Where the tyre leaves the ground, thrown up and back.
        emitter.transform().setLocalPosition({hub.x, hub.y - wheelRadius * 0.8f, hub.z - wheelRadius * 0.9f});
        emitter.transform().setLocalEulerAngles({-35, 0, 0});
        dust.emitters.emplace_back(&emitter.addComponent<engine::ParticleSystem>(wheelDustSettings()));
    }
}

void addCrashSparks(engine::World& world, engine::GameObject& truckRoot) {
    engine::GameObject* sparks = buildEffect(world, kSparksEffect, &truckRoot);
    // This component goes on the sparks object itself, not on the truck's root, so it needs no
    // link to its effect.
    sparks->addComponent<CrashSparks>();
}

void addWaterSplash(engine::GameObject& water, float surface) {
    engine::GameObject* splash = buildEffect(water.world(), kWaterSplashEffect, &water);
    // The preview's splash repeats; here it bursts once for each fall.
    for (engine::ParticleSystem* system : splash->getComponentsInChildren<engine::ParticleSystem>())
        system->settings().looping = false;
    auto& player = water.addComponent<WaterSplash>();
    player.effect = splash;
    player.surface = surface;
}

void addFinishConfetti(engine::GameObject& finish, float width) {
    engine::World& world = finish.world();
    engine::GameObject& holder = world.createObject("Confetti", &finish);
    // For a width of 8 the cannons stand at x -4 and 4, rolled by -22 and 22 degrees. The roll
    // takes the sign of the side, which is what tips both towards the middle.
    for (float side : {-1.0f, 1.0f}) {
        engine::GameObject* cannon = buildEffect(world, kConfettiEffect, &holder);
        cannon->transform().setLocalPosition({side * width / 2, 0.3f, 0});
        // Leaning in over the line, so the paper rains down on the truck.
        cannon->transform().setLocalEulerAngles({0, 0, side * 22.0f});
    }
    // The component gets the holder, not a cannon, so one reference covers both ends.
    finish.addComponent<FinishConfetti>().effect = &holder;
}

}  // namespace content
