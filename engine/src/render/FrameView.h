#pragma once
// What every pass of a frame shares: the camera's matrices and the light, fog and sky of the scene.

#include "engine/core/MathTypes.h"
#include "engine/render/Environment.h"
#include "render/Frustum.h"

namespace engine {

class ShadowMap;

struct FrameView {
    Mat4 view{1.0f};
    Mat4 projection{1.0f};
    Mat4 viewProjection{1.0f};
    Vec3 cameraPosition{0.0f};
    Vec3 cameraRight{1, 0, 0};
    Vec3 cameraUp{0, 1, 0};
    Vec3 cameraForward{0, 0, 1};
    Frustum frustum;
};

struct FrameLighting {
    const EnvironmentSettings* environment = nullptr;
    bool hasSun = false;
    Vec3 towardSun{0, 1, 0};  // unit, from a surface toward the light
    Vec3 sunColor{0.0f};      // colour times intensity
    const ShadowMap* shadows = nullptr;  // null: no shadows this frame
    float shadowStrength = 0.0f;
    float shadowDistance = 0.0f;  // metres from the camera where shadows have faded out
};

}  // namespace engine
