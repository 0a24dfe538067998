#pragma once
// The sun's shadow map: one depth texture seen from the light, fitted around the part of the main
// camera's view that lies within the light's shadow distance. The fitted box keeps a constant size and
// moves in whole texels, so shadow edges stay still while the camera moves.

#include "platform/GlApi.h"

#include <cstddef>

#include "engine/core/MathTypes.h"

namespace engine {

class Camera;
class DirectionalLight;

class ShadowMap {
public:
    static constexpr int kDefaultSize = 1024;

    explicit ShadowMap(int size = kDefaultSize);
    ~ShadowMap();
    ShadowMap(const ShadowMap&) = delete;
    ShadowMap& operator=(const ShadowMap&) = delete;

    // The map's texels per side for a scene drawn at `resolutionScale` of the window: fewer pixels
    // show fewer texels, so a smaller map keeps one texel to about one pixel and costs less to draw.
    static int sizeFor(float resolutionScale);
    // Takes effect at the next fit (its texel grid) and the next beginCasters (its storage).
    void setSize(int size) { size_ = size; }

    void fit(const Camera& camera, float aspect, const DirectionalLight& light);

    // Whether a caster's bounding sphere can throw a shadow into the fitted box.
    bool mayCast(const Vec3& centre, float radius) const;
    // Whether any of a bounding sphere lies within the shadow distance of the camera: beyond it shadows
    // have faded out, and a mesh drawn there skips their lookups.
    bool mayReceive(const Vec3& centre, float radius) const;

    // Binds the depth target and clears it; the caller draws casters, then restores its framebuffer.
    void beginCasters();
    const Mat4& lightViewProjection() const { return lightViewProjection_; }
    GLuint depthTexture() const { return depth_; }
    int size() const { return size_; }
    // The depth texture's storage: two bytes a texel.
    size_t bytes() const { return static_cast<size_t>(allocated_) * static_cast<size_t>(allocated_) * 2; }
    // World size of one texel: the offset along the normal that keeps lit faces out of their own shadow.
    float texelWorldSize() const { return texelWorldSize_; }

private:
    void allocate();

    int size_;
    int allocated_ = 0;  // the depth texture's size now
    GLuint depth_ = 0;
    GLuint framebuffer_ = 0;
    Mat4 lightView_{1.0f};
    Mat4 lightViewProjection_{1.0f};
    Vec3 boxMin_{0.0f}, boxMax_{0.0f};  // the fitted box, in light view space
    float texelWorldSize_ = 0.0f;
    Vec3 cameraPosition_{0.0f};
    float distance_ = 0.0f;  // the shadow distance, held to the camera's far clip
};

}  // namespace engine
