#pragma once
// Lines of sight across a course. What stands still (road, decks, walls, banners, the sea) blocks a
// line; what has a body (the truck, its load, the moving hazards) is looked through: it is what the
// player watches, or it moves out of the way.

#include "engine/core/MathTypes.h"

namespace vehicle {

// The distance from `from` toward `to` to the first static collider on the way, or the whole distance.
float clearDistance(const engine::Vec3& from, const engine::Vec3& to);
// Whether static scenery stands between two points. Looked for from both ends, so that an end buried in
// a solid block (which a ray starting inside it would not see) counts as blocked too.
bool sceneryBetween(const engine::Vec3& a, const engine::Vec3& b);

}  // namespace vehicle
