#pragma once
// Moving a playhead through a clip: shared by the mixer and by sources that play without an audio
// system, so both end and loop a clip at the same moment.

#include <cmath>

namespace engine::audio {

// Moves `position` by `by` through a clip of `length` (same units). Returns false when a clip that does
// not loop has reached its end (position is left at the end).
inline bool advancePlayhead(double& position, double by, double length, bool loop) {
    position += by;
    if (position < length) return true;
    if (!loop || length <= 0.0) {
        position = length;
        return false;
    }
    position = std::fmod(position, length);
    return true;
}

}  // namespace engine::audio
