/*
 * Measures the samples of the game's clips and holds them to limits on level, offset, length and
 * the jump at a loop point. One helper scans a whole clip, the other looks only at its first and
 * last frame; the loop test needs both, since it judges the jump against the clip's own steps.
 * Peak and RMS run over the samples of all channels together, while steps compare a channel only
 * with itself.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "audio/Clips.h"

using engine::AudioClip;

namespace {

struct Level {
    float peak = 0.0f;
    float rms = 0.0f;
    float largestStep = 0.0;  // between neighbouring frames, any channel
};

// Needs at least one sample: an empty clip divides 0 by 0, rms becomes NaN, and the audibility
// check fails on it.
Level measure(const AudioClip& clip) {
    Level level;
    double sum = 0.0;
    for (float s : clip.samples) {
        level.peak = std::max(level.peak, std::abs(s));
        sum += static_cast<double>(s) * s;
    }
    level.rms = static_cast<float>(std::sqrt(sum / static_cast<double>(clip.samples.size())));
    // Starts at 1 so that frame f - 1 exists; a clip of one frame leaves largestStep at 0.
    for (size_t f = 1; f < clip.frames(); ++f)
        for (int c = 0; c < clip.channels; ++c)
            level.largestStep = std::max(level.largestStep, std::abs(clip.at(f, c) - clip.at(f - 1, c)));
    return level;
}

// The largest jump of any channel from the last frame back to the first, as heard when the clip
// repeats. Needs at least one frame.
float seam(const AudioClip& clip) {
    float jump = 0.0f;
    for (int c = 0; c < clip.channels; ++c)
        jump = std::max(jump, std::abs(clip.at(0, c) - clip.at(clip.frames() - 1, c)));
    return jump;
}

TEST(GameClips, TheLoopsJoinTheirEndToTheirStartWithoutAClick) {
    const auto& clips = content::audio::gameClips();
    // Four bars at 120 beats a minute.
    EXPECT_DOUBLE_EQ(clips.music->duration(), 8.0);
    EXPECT_EQ(clips.music->channels, 2);
    for (const AudioClip* loop : {clips.music.get(), clips.engineHum.get()}) {
        const Level level = measure(*loop);
        // The jump across the loop point is no bigger than the ordinary steps of a smooth passage.
        EXPECT_LT(seam(*loop), 0.01f);
        EXPECT_LE(seam(*loop), level.largestStep);
    }
}

TEST(GameClips, EveryClipIsAudibleWithoutClippingAndTheShortOnesStartAndEndInSilence) {
    const auto& clips = content::audio::gameClips();
    for (const AudioClip* clip : {clips.click.get(), clips.crash.get(), clips.music.get(), clips.engineHum.get()}) {
        ASSERT_EQ(clip->sampleRate, 48000);
        const Level level = measure(*clip);
        EXPECT_LT(level.peak, 0.95f);
        EXPECT_GT(level.rms, 0.03f);
    }
    for (const AudioClip* clip : {clips.click.get(), clips.crash.get()}) {
        EXPECT_LT(std::abs(clip->samples.front()), 1e-3f);
        EXPECT_EQ(clip->samples.back(), 0.0f);
    }
    EXPECT_LT(clips.click->duration(), 0.1);
    EXPECT_GT(clips.crash->duration(), 0.5);
}

TEST(GameClips, TheMusicIsCentredWithoutAnOffset) {
    const AudioClip& music = *content::audio::gameClips().music;
    double sum = 0.0;
    for (float s : music.samples) sum += s;
    EXPECT_LT(std::abs(sum / static_cast<double>(music.samples.size())), 0.005);
}

}  // namespace
