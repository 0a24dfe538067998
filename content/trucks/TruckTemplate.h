#pragma once
// The driving scene's truck models: a template per truck of the catalogue, with its rigid body, its
// driving model and its "Player"-tagged colliders two levels below the root (the object a revive moves).

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace content {

engine::GameObject& buildTruckTemplate(engine::World& world, int truckIndex);

}  // namespace content
