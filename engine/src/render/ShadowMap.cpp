#include "render/ShadowMap.h"

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/DirectionalLight.h"

namespace engine {

namespace {
// How far beyond the fitted box, toward the sun, casters still throw shadows into it (tall objects
// outside the view, a bridge above the road).
constexpr float kCasterReach = 80.0f;
}  // namespace

ShadowMap::ShadowMap(int size) : size_(size) {
    glGenTextures(1, &depth_);
    glBindTexture(GL_TEXTURE_2D, depth_);
    allocate();
    // Linear filtering with compare mode gives each lookup a 2x2 percentage-closer blend for free.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);

    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth_, 0);
    const GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void ShadowMap::allocate() {
    glBindTexture(GL_TEXTURE_2D, depth_);
    // 16 bits split the box's depth (its diameter plus the casters' reach, some 150 m) into steps of a few
    // millimetres, far finer than the texel's offset along the normal; 24 would hold twice the bytes.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT16, size_, size_, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_SHORT, nullptr);
    allocated_ = size_;
}

int ShadowMap::sizeFor(float resolutionScale) {
    // Whole tiles of 64 texels, never under a quarter of the full map.
    const int size = static_cast<int>(std::lround(static_cast<float>(kDefaultSize) * resolutionScale / 64.0f)) * 64;
    return std::clamp(size, kDefaultSize / 4, kDefaultSize);
}

ShadowMap::~ShadowMap() {
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteTextures(1, &depth_);
}

void ShadowMap::fit(const Camera& camera, float aspect, const DirectionalLight& light) {
    // The bounding sphere of the view's slice from the near plane to the shadow distance. Its radius
    // depends only on the lens, so the box never changes size while the camera moves or turns.
    const float nearD = camera.nearClip;
    const float farD = std::max(nearD + 0.1f, std::min(light.shadowDistance, camera.farClip));
    const float tanY = std::tan(glm::radians(camera.fieldOfView) * 0.5f);
    const float tanX = tanY * aspect;
    const float diagonal2 = tanX * tanX + tanY * tanY;
    // Centre on the view axis at distance z, equidistant from the near and far corners.
    float z = 0.5f * (nearD + farD) * (1.0f + diagonal2);
    z = std::min(z, farD);
    const float radius = std::sqrt((farD - z) * (farD - z) + farD * farD * diagonal2);

    const Transform& t = camera.transform();
    cameraPosition_ = t.position();
    distance_ = farD;
    const Vec3 centre = t.position() + glm::normalize(t.forward()) * z;

    const Vec3 dir = light.direction();
    const Vec3 up = std::abs(dir.y) > 0.99f ? Vec3(1, 0, 0) : Vec3(0, 1, 0);
    lightView_ = glm::lookAt(Vec3(0.0f), dir, up);

    Vec3 c = Vec3(lightView_ * Vec4(centre, 1.0f));
    texelWorldSize_ = 2.0f * radius / static_cast<float>(size_);
    c.x = std::floor(c.x / texelWorldSize_) * texelWorldSize_;
    c.y = std::floor(c.y / texelWorldSize_) * texelWorldSize_;

    // Light view space looks down -Z: toward the sun is +Z.
    boxMin_ = Vec3(c.x - radius, c.y - radius, c.z - radius);
    boxMax_ = Vec3(c.x + radius, c.y + radius, c.z + radius + kCasterReach);
    const Mat4 projection = glm::ortho(boxMin_.x, boxMax_.x, boxMin_.y, boxMax_.y, -boxMax_.z, -boxMin_.z);
    lightViewProjection_ = projection * lightView_;
}

bool ShadowMap::mayCast(const Vec3& centre, float radius) const {
    const Vec3 p = Vec3(lightView_ * Vec4(centre, 1.0f));
    return p.x + radius >= boxMin_.x && p.x - radius <= boxMax_.x && p.y + radius >= boxMin_.y &&
           p.y - radius <= boxMax_.y && p.z + radius >= boxMin_.z && p.z - radius <= boxMax_.z;
}

bool ShadowMap::mayReceive(const Vec3& centre, float radius) const {
    return glm::length(centre - cameraPosition_) - radius < distance_;
}

void ShadowMap::beginCasters() {
    if (allocated_ != size_) allocate();
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, size_, size_);
    glClear(GL_DEPTH_BUFFER_BIT);
}

}  // namespace engine
