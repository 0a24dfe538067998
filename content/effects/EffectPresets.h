#pragma once
// The game's particle effects, each an object tree of particle systems: the root carries the main
// system and its children the rest, so playing the root's systems with their children plays the whole
// effect. Built at the origin, emitting upward (local +Y) unless the look needs otherwise; names with a
// "[...]" part describe the effect in the preview ("Fire [loop]" loops until stopped).
//
// An effect is data (EffectTable.cpp): the root's pose, the parts below it and, in order, what sits on
// the root and on each part.

#include <span>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/animation/ProceduralClip.h"
#include "engine/core/MathTypes.h"
#include "engine/particles/ParticleSystem.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace content {

// An object below the effect's root, or below another part named before it.
struct EffectPart {
    std::string_view name{};
    std::string_view under{};  // empty: the root
    engine::Vec3 at{0.0f};
    engine::Vec3 turned{0.0f};  // local Euler angles, degrees
};

// A particle system on the root (part empty) or on a part.
struct EffectEmitter {
    std::string_view part{};
    engine::ParticleSettings settings{};
};

// An animator on the root or on a part, playing one clip.
struct EffectMotion {
    std::string_view part{};
    std::string_view state{};
    engine::ProceduralClip clip{};
};

struct EffectPreset {
    std::string_view name{};
    engine::Vec3 rootAt{0.0f};
    engine::Vec3 rootTurned{0.0f};
    std::vector<EffectPart> parts{};
    // Added in this order, after every part is made: an animator moves its part before the systems
    // after it emit in a frame.
    std::vector<std::variant<EffectEmitter, EffectMotion>> pieces{};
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
