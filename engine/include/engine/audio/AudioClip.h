#pragma once
// A sound held in memory: float samples in -1..1, interleaved by channel (one or two), at a sample rate.
// Clips are shared read-only between sources and the mixer thread, so they travel as
// std::shared_ptr<const AudioClip> and are never changed once made.

#include <cstddef>
#include <filesystem>
#include <vector>

namespace engine {

struct AudioClip {
    std::vector<float> samples;
    int sampleRate = 48000;
    int channels = 1;

    size_t frames() const { return channels > 0 ? samples.size() / static_cast<size_t>(channels) : 0; }
    double duration() const { return sampleRate > 0 ? static_cast<double>(frames()) / sampleRate : 0.0; }
    // The sample of `channel` at `frame`; a mono clip answers the same for every channel.
    float at(size_t frame, int channel) const {
        return samples[frame * static_cast<size_t>(channels) + static_cast<size_t>(channel < channels ? channel : 0)];
    }
};

// Writes a 16-bit PCM WAV file, for listening to or inspecting a synthesised clip. False if it cannot.
bool saveWav(const AudioClip& clip, const std::filesystem::path& file);

}  // namespace engine
