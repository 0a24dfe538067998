#pragma once
// The particle systems' random numbers: a small, fast generator whose whole state is one 32-bit word,
// so a system's seed fully decides what it emits.

#include <cstdint>

namespace engine::particles {

// A uniform number in [0, 1). Advances `state`.
inline float nextRandom01(uint32_t& state) {
    // An LCG step, then a PCG-style output permutation to hide the LCG's weak low bits.
    state = state * 747796405u + 2891336453u;
    uint32_t word = ((state >> ((state >> 28u) + 4u)) ^ state) * 277803737u;
    word = (word >> 22u) ^ word;
    return static_cast<float>(word >> 8) * (1.0f / 16777216.0f);
}

}  // namespace engine::particles
