/*
 * Sums the guide path's stretches over the ground, as metres or seconds; fewer than two points
 * give zero.
 */
#include "driving/CourseGuide.h"

namespace {
float flatDistance(const engine::Vec3& a, const engine::Vec3& b) { return glm::length(engine::Vec2(b.x - a.x, b.z - a.z)); }
}  // namespace

float CourseGuide::length() const {
    float total = 0.0f;
    for (size_t i = 1; i < path.size(); ++i) total += flatDistance(path[i - 1].position, path[i].position);
    return total;
}

float CourseGuide::plannedSeconds() const {
    float total = 0.0f;
    // The 0.5 floor keeps a zero speed from dividing by zero.
    for (size_t i = 1; i < path.size(); ++i)
        total += flatDistance(path[i - 1].position, path[i].position) / std::max(path[i - 1].speed, 0.5f);
    return total;
}
