#pragma once
// The course's flat frame: headings in degrees about Y, where heading 0 runs along +Z and a positive
// heading turns +Z toward +X (the engine's convention), and the sea the courses stand in.

#include <cmath>

#include "engine/core/MathTypes.h"

namespace content {

// Every course stands in the sea, posed with its frame's y = 0 at the world's. The surface lies below the
// lowest road (roads at y = 0 exist); whatever stands at that level reaches down to the sea bed, so
// nothing floats. Leaving the course means falling into the water, which ends the run.
inline constexpr float kSeaLevel = -1.2f;
inline constexpr float kSeaBed = -4.0f;
// The water's solid floor for physics lies this far under its surface: a truck that falls in sinks to
// about its bed before it rests (it does not stand on the water), and its wheels touch that floor at
// once, which ends the run.
inline constexpr float kSinkDepth = 0.9f;

inline engine::Vec3 headingForward(float heading) {
    const float r = glm::radians(heading);
    return {std::sin(r), 0.0f, std::cos(r)};
}
inline engine::Vec3 headingRight(float heading) {
    const float r = glm::radians(heading);
    return {std::cos(r), 0.0f, -std::sin(r)};
}
inline engine::Quat headingRotation(float heading) {
    return glm::angleAxis(glm::radians(heading), engine::Vec3(0, 1, 0));
}

// The horizontal distance from `p` to the footprint of a rectangle that starts at `start` (the middle of
// its near edge) and runs `length` along `heading`, `width` wide. Zero inside.
inline float distanceToFootprint(const engine::Vec3& p, const engine::Vec3& start, float heading, float length,
                                 float width) {
    const engine::Vec3 d = p - start;
    const float along = glm::dot(d, headingForward(heading));
    const float across = glm::dot(d, headingRight(heading));
    const float outAlong = along < 0 ? -along : (along > length ? along - length : 0.0f);
    const float outAcross = std::max(std::abs(across) - width / 2, 0.0f);
    return std::sqrt(outAlong * outAlong + outAcross * outAcross);
}

// Whether the segments a-b and c-d cross in the horizontal plane.
inline bool segmentsCross(const engine::Vec3& a, const engine::Vec3& b, const engine::Vec3& c, const engine::Vec3& d) {
    auto cross = [](engine::Vec2 u, engine::Vec2 v) { return u.x * v.y - u.y * v.x; };
    const engine::Vec2 p(a.x, a.z), r(b.x - a.x, b.z - a.z), q(c.x, c.z), s(d.x - c.x, d.z - c.z);
    const float denominator = cross(r, s);
    if (std::abs(denominator) < 1e-9f) return false;
    const float t = cross(q - p, s) / denominator;
    const float u = cross(q - p, r) / denominator;
    return t >= 0 && t <= 1 && u >= 0 && u <= 1;
}

}  // namespace content
