#include "engine/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "render/RenderRegistry.h"

namespace engine {

Mat4 Camera::viewMatrix() const {
    const Transform& t = transform();
    const Mat4 pose = glm::translate(Mat4(1.0f), t.position()) * glm::mat4_cast(t.rotation());
    // The engine sees +X on the right while looking along +Z with +Y up; GL's view space looks along
    // -Z. The flip of Z mirrors the world, so front faces turn clockwise on screen (see MeshPass).
    return glm::scale(Mat4(1.0f), Vec3(1.0f, 1.0f, -1.0f)) * glm::inverse(pose);
}

Mat4 Camera::projectionMatrix(float aspect) const {
    return glm::perspective(glm::radians(fieldOfView), aspect > 0.0f ? aspect : 1.0f, nearClip, farClip);
}

Vec3 Camera::worldToScreenPoint(const Vec3& world, int windowWidth, int windowHeight) const {
    const float aspect = windowHeight > 0 ? static_cast<float>(windowWidth) / static_cast<float>(windowHeight) : 1.0f;
    const Vec4 view = viewMatrix() * Vec4(world, 1.0f);
    const Vec4 clip = projectionMatrix(aspect) * view;
    const float w = clip.w != 0.0f ? clip.w : 1e-6f;
    const float x = (clip.x / w * 0.5f + 0.5f) * static_cast<float>(windowWidth);
    const float y = (0.5f - clip.y / w * 0.5f) * static_cast<float>(windowHeight);
    return {x, y, -view.z};
}

Camera* Camera::main() { return Engine::running() ? main(Engine::current().world()) : nullptr; }

Camera* Camera::main(const World& world) {
    const RenderLists* lists = findRenderLists(world);
    return lists ? lists->cameras.first() : nullptr;
}

void Camera::onEnable() { renderListsOf(gameObject().world()).cameras.add(this); }
void Camera::onDisable() { renderListsOf(gameObject().world()).cameras.remove(this); }

}  // namespace engine
