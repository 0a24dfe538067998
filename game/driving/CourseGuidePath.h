#pragma once
// The way through the current level for the autopilot, in world coordinates: the hand-built course's
// guide, or the assembled pieces' roads joined up to the finish line.

#include <vector>

#include "Autopilot.h"

namespace engine {
class World;
}

std::vector<vehicle::GuidePoint> currentGuidePath(engine::World& world);
