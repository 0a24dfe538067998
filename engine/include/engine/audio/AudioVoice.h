#pragma once
// One sound being played by the mixer, as a source describes it. The mixer owns the playhead; a source
// holds only the voice's id.

#include <cstdint>
#include <memory>

#include "engine/audio/AudioClip.h"

namespace engine {

using AudioVoiceId = uint32_t;  // 0 names no voice

struct AudioVoiceParams {
    std::shared_ptr<const AudioClip> clip;
    float volume = 1.0f;
    // Playback rate: 2 plays an octave higher and twice as fast.
    float pitch = 1.0f;
    bool loop = false;
    bool paused = false;
};

struct AudioVoiceStatus {
    bool alive = false;    // still playing or paused; false once a clip that does not loop ended
    double seconds = 0.0;  // playhead, seconds into the clip
};

}  // namespace engine
