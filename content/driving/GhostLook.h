#pragma once
// The ghost of the level's best run: the look of the truck that drove it, see-through and casting no
// shadow, on a GhostCar that drives it along the saved poses.

#include "driving/GhostTrack.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace content {

engine::GameObject& buildGhost(engine::World& world, const GhostTrack& track);

}  // namespace content
