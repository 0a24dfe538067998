#pragma once
// The game's particle effects, each an object tree of particle systems: the root carries the main
// system and its children the rest, so playing the root's systems with their children plays the whole
// effect. Built at the origin, emitting upward (local +Y) unless the look needs otherwise; names with a
// "[...]" part describe the effect in the preview ("Fire [loop]" loops until stopped).

#include <span>
#include <string_view>

#include "engine/ParticleSystem.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace content {

struct EffectPreset {
    std::string_view name;
    // Adds the effect's systems to `root` (and objects below it).
    void (*build)(engine::World& world, engine::GameObject& root);
};

// Every effect, in the order the preview shows them.
std::span<const EffectPreset> effectPresets();

// The effect of that name as a new object (under `parent` when given), or nullptr for an unknown name.
engine::GameObject* buildEffect(engine::World& world, std::string_view name, engine::GameObject* parent = nullptr);

inline constexpr std::string_view kSparksEffect = "Sparks";
inline constexpr std::string_view kConfettiEffect = "Confetti";
inline constexpr std::string_view kWaterSplashEffect = "Water Splash [loop]";

// The dust one wheel throws up, in world space, emitting nothing until its rate is raised.
engine::ParticleSettings wheelDustSettings();

}  // namespace content
