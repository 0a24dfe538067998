#pragma once
// The engine's coordinate convention: Y is up, +Z is forward, +X is right. A positive heading (rotation
// about Y) turns +Z toward +X. Euler angles are in degrees and compose as Z first, then X, then Y
// (q = qY * qX * qZ), so the Y angle alone is the heading.

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

Quat quatFromEuler(const Vec3& degrees);
// Each angle in [0, 360).
Vec3 eulerFromQuat(const Quat& rotation);
// An angle folded into [0, 360).
float normalizeDegrees(float degrees);

}  // namespace engine
