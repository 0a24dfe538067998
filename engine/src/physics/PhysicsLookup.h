#pragma once
// The physics world a component's scene is simulated in, or nullptr (no PhysicsSystem, or a template).

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsSystem.h"
#include "physics/PhysicsWorld.h"

namespace engine::physics {

inline PhysicsWorld* worldOf(const Component& component) {
    if (component.gameObject().isTemplate()) return nullptr;
    PhysicsSystem* system = PhysicsSystem::serving(component.gameObject().world());
    return system ? &system->world() : nullptr;
}

}  // namespace engine::physics
