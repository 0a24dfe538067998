#include "ParticleShapes.h"

#include <algorithm>
#include <cmath>

#include "ParticleRandom.h"

namespace engine::particles {

namespace {
constexpr float kPi = 3.14159265358979f;

Vec3 uniformDirection(uint32_t& rng) {
    const float z = 2.0f * nextRandom01(rng) - 1.0f;
    const float azimuth = 2.0f * kPi * nextRandom01(rng);
    const float ring = std::sqrt(std::max(0.0f, 1.0f - z * z));
    return {ring * std::cos(azimuth), z, ring * std::sin(azimuth)};
}

// The cone opens around +Y. A particle born at the rim leaves at the cone's angle, one at the centre
// straight up, so the spray looks like it comes from a nozzle. A point cone (radius 0) sprays
// uniformly inside the angle.
EmissionPoint cone(const ParticleSettings& s, uint32_t& rng) {
    const float angle = glm::radians(std::clamp(s.coneAngle, 0.0f, 90.0f));
    const float azimuth = 2.0f * kPi * nextRandom01(rng);
    const Vec3 outward(std::cos(azimuth), 0.0f, std::sin(azimuth));
    float tilt = 0.0f;
    Vec3 position(0.0f);
    if (s.radius > 0.0f) {
        const float along = std::sqrt(nextRandom01(rng));
        position = outward * (along * s.radius);
        tilt = angle * along;
    } else {
        const float cosTilt = 1.0f - nextRandom01(rng) * (1.0f - std::cos(angle));
        tilt = std::acos(std::clamp(cosTilt, -1.0f, 1.0f));
    }
    return {position, outward * std::sin(tilt) + Vec3(0.0f, std::cos(tilt), 0.0f)};
}

EmissionPoint sphere(const ParticleSettings& s, uint32_t& rng) {
    const Vec3 direction = uniformDirection(rng);
    return {direction * (s.radius * std::cbrt(nextRandom01(rng))), direction};
}

EmissionPoint box(const ParticleSettings& s, uint32_t& rng) {
    const float x = nextRandom01(rng) - 0.5f;
    const float y = nextRandom01(rng) - 0.5f;
    const float z = nextRandom01(rng) - 0.5f;
    return {Vec3(x, y, z) * s.boxSize, Vec3(0.0f, 1.0f, 0.0f)};
}
}  // namespace

EmissionPoint sampleShape(const ParticleSettings& settings, uint32_t& randomState) {
    switch (settings.shape) {
        case EmitterShape::Sphere: return sphere(settings, randomState);
        case EmitterShape::Box: return box(settings, randomState);
        case EmitterShape::Cone: break;
    }
    return cone(settings, randomState);
}

}  // namespace engine::particles
