#pragma once
// What every synthesised clip of the game starts from: the rate it is made at, an empty mono clip of a
// length, and the short rise that keeps a sound's start from clicking.

#include <cstddef>

#include "engine/audio/AudioClip.h"

namespace content::audio {

inline constexpr int kClipRate = 48000;

inline engine::AudioClip monoClip(double seconds) {
    engine::AudioClip clip;
    clip.sampleRate = kClipRate;
    clip.channels = 1;
    clip.samples.assign(static_cast<size_t>(seconds * kClipRate), 0.0f);
    return clip;
}

// A linear rise over the first `seconds`, so even a hard-hitting sound starts from silence.
inline float rise(double t, double seconds) { return t < seconds ? static_cast<float>(t / seconds) : 1.0f; }

}  // namespace content::audio
