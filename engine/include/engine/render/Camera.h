#pragma once
// A perspective camera looking along its object's +Z with +Y up. The renderer draws through the main
// camera of the world it draws: the first enabled camera on an active object of that world, in the
// order they were enabled.

#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"

namespace engine {

class World;

enum class CameraClear {
    Sky,    // the environment's sky gradient behind everything
    Color,  // a flat background colour
};

class Camera final : public Behaviour<Camera> {
public:
    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClip = 0.3f;
    float farClip = 1000.0f;
    CameraClear clear = CameraClear::Sky;
    Vec4 backgroundColor{0.2f, 0.3f, 0.45f, 1.0f};

    Mat4 viewMatrix() const;
    Mat4 projectionMatrix(float aspect) const;
    // A world point in window pixels (top-left origin) with its distance in front of the camera in z;
    // z <= 0 means the point is behind the camera.
    Vec3 worldToScreenPoint(const Vec3& world, int windowWidth, int windowHeight) const;

    // The main camera of the running engine's world (null with no engine or no camera).
    static Camera* main();
    static Camera* main(const World& world);

    Camera() = default;
    Camera(const Camera&) = default;
    void onEnable() override;
    void onDisable() override;
};

}  // namespace engine
