#pragma once
// Where a new particle starts and which way it goes, in the emitter's local frame.

#include <cstdint>

#include "engine/core/MathTypes.h"
#include "engine/particles/ParticleSystem.h"

namespace engine::particles {

struct EmissionPoint {
    Vec3 position;
    Vec3 direction;  // unit length
};

EmissionPoint sampleShape(const ParticleSettings& settings, uint32_t& randomState);

}  // namespace engine::particles
