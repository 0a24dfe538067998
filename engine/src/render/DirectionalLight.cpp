#include "engine/DirectionalLight.h"

#include <glm/geometric.hpp>

#include "engine/Transform.h"
#include "render/RenderRegistry.h"

namespace engine {

Vec3 DirectionalLight::direction() const { return glm::normalize(transform().forward()); }

DirectionalLight* DirectionalLight::main() { return EnabledList<DirectionalLight>::first(); }

DirectionalLight::~DirectionalLight() { EnabledList<DirectionalLight>::remove(this); }
void DirectionalLight::onEnable() { EnabledList<DirectionalLight>::add(this); }
void DirectionalLight::onDisable() { EnabledList<DirectionalLight>::remove(this); }

}  // namespace engine
