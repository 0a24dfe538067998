/*
 * Enters an enabled light in its world's render lists and takes it out when disabled. main() reads
 * the first light listed, and gives null when no engine is running or the world has no lists.
 */
#include "engine/render/DirectionalLight.h"

#include <glm/geometric.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "render/RenderRegistry.h"

namespace engine {

Vec3 DirectionalLight::direction() const { return glm::normalize(transform().forward()); }

DirectionalLight* DirectionalLight::main() {
    return Engine::running() ? main(Engine::current().world()) : nullptr;
}

DirectionalLight* DirectionalLight::main(const World& world) {
    const RenderLists* lists = findRenderLists(world);
    return lists ? lists->lights.first() : nullptr;
}

void DirectionalLight::onEnable() { renderListsOf(gameObject().world()).lights.add(this); }
void DirectionalLight::onDisable() { renderListsOf(gameObject().world()).lights.remove(this); }

}  // namespace engine
