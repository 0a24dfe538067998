#pragma once
// The scene's sky, ambient light and fog. The renderer uses the first enabled Environment on an active
// object of the world it draws, or these defaults when that world has none: a bright blue sky, a soft
// sky-and-ground ambient, and linear fog that fades into the sky's horizon colour.

#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"

namespace engine {

class World;

enum class FogMode { Off, Linear, Exponential, ExponentialSquared };

struct EnvironmentSettings {
    Vec3 skyZenith{0.30f, 0.55f, 0.92f};
    Vec3 skyHorizon{0.78f, 0.88f, 0.97f};
    Vec3 skyGround{0.62f, 0.66f, 0.66f};  // below the horizon, where no geometry covers it

    // Ambient light from above and from below, blended by a surface's facing.
    Vec3 ambientSky{0.46f, 0.50f, 0.58f};
    Vec3 ambientGround{0.33f, 0.31f, 0.27f};

    FogMode fog = FogMode::Linear;
    float fogStart = 60.0f;   // linear: metres where fog begins
    float fogEnd = 300.0f;    // linear: metres where it is complete
    float fogDensity = 0.004f;  // exponential modes
    // When set the fog takes the sky's horizon colour, so far geometry melts into the sky.
    bool fogFromHorizon = true;
    Vec3 fogColor{0.78f, 0.88f, 0.97f};

    Vec3 effectiveFogColor() const { return fogFromHorizon ? skyHorizon : fogColor; }
};

class Environment final : public Behaviour<Environment> {
public:
    EnvironmentSettings settings;

    // The active environment's settings in the running engine's world, or the defaults.
    static const EnvironmentSettings& current();
    static const EnvironmentSettings& current(const World& world);

    Environment() = default;
    explicit Environment(const EnvironmentSettings& s) : settings(s) {}
    Environment(const Environment&) = default;
    void onEnable() override;
    void onDisable() override;
};

}  // namespace engine
