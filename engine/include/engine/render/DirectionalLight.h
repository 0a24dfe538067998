#pragma once
// The sun: light arriving along its object's +Z (turn the object to aim it), with a colour and an
// intensity, and a shadow map fitted around the main camera's view out to `shadowDistance`. The
// renderer uses the first enabled light on an active object of the world it draws.

#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"

namespace engine {

class World;

class DirectionalLight final : public Behaviour<DirectionalLight> {
public:
    // Warm, and with the default ambient light summing to about 1, so faces turned fully to the sun
    // stay short of white and faces keep their contrast.
    Vec3 color{1.0f, 0.94f, 0.82f};
    float intensity = 0.85f;
    bool shadows = true;
    // 1: a shadow takes all of this light away; lower keeps some, for softer-looking shade.
    float shadowStrength = 0.75f;
    // Metres from the camera that shadows reach.
    float shadowDistance = 50.0f;

    // The way the light travels, in world space (unit length).
    Vec3 direction() const;

    // The running engine's world's light (null with no engine or no light).
    static DirectionalLight* main();
    static DirectionalLight* main(const World& world);

    DirectionalLight() = default;
    DirectionalLight(const DirectionalLight&) = default;
    void onEnable() override;
    void onDisable() override;
};

}  // namespace engine
