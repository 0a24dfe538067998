#pragma once
// The way through the current level for the autopilot, in world coordinates: the hand-built course's
// guide, or the assembled pieces' roads joined up to the finish line.

#include <optional>
#include <vector>

#include "Autopilot.h"

namespace engine {
class World;
}

std::vector<vehicle::GuidePoint> currentGuidePath(engine::World& world);

// Where the way passes nearest to a point, measured flat: that place (at the way's height there), the
// way's direction there and how far along the way it lies.
struct WayPlace {
    engine::Vec3 point{0.0f};
    engine::Vec3 forward{0.0f, 0.0f, 1.0f};
    float along = 0.0f;
};
std::optional<WayPlace> nearestOnWay(const std::vector<vehicle::GuidePoint>& path, const engine::Vec3& at);
