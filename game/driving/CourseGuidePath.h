#pragma once
// The way through the current level for the autopilot, in world coordinates: the hand-built course's
// guide, or the assembled pieces' roads joined up to the finish line.

#include <limits>
#include <optional>
#include <vector>

#include "vehicle/Autopilot.h"

namespace engine {
class World;
}

std::vector<vehicle::GuidePoint> currentGuidePath(engine::World& world);

// A way's points with the metres along it to each, measured in space (a climb counts), made once so
// that a look-up every frame allocates nothing.
struct MeasuredWay {
    std::vector<engine::Vec3> points;
    std::vector<float> along;  // metres from the first point to each
    float length() const { return along.empty() ? 0.0f : along.back(); }
};
MeasuredWay measureWay(const std::vector<vehicle::GuidePoint>& path);

// How far a point is from the way: seen from above (a hazard hangs over its road), or in space, where
// a deck passing over another road is told apart from the road below.
enum class WayDistance { Flat, InSpace };

// Where the way passes nearest to a point: that place (at the way's height there), the way's direction
// there (level), how far along the way it lies and how far the point is from it.
struct WayPlace {
    engine::Vec3 point{0.0f};
    engine::Vec3 forward{0.0f, 0.0f, 1.0f};
    float along = 0.0f;
    float distance = 0.0f;
};
// Only the part of the way from `from` to `to` metres along it counts.
std::optional<WayPlace> nearestOnWay(const MeasuredWay& way, const engine::Vec3& at, WayDistance measure,
                                     float from = 0.0f, float to = std::numeric_limits<float>::max());
// Measured flat, along all of the way.
std::optional<WayPlace> nearestOnWay(const std::vector<vehicle::GuidePoint>& path, const engine::Vec3& at);
