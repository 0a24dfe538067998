/*
 * Checks the synthesis building blocks as plain functions of time, then a rendered loop. The
 * envelope and oscillator tests evaluate single values; the sequencer test renders one late note
 * and examines the clip's beginning and its seam.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSequencer.h"
#include "engine/audio/AudioSynth.h"

using namespace engine::synth;

namespace {

TEST(Envelope, RisesDecaysToSustainAndReleasesToExactlyZero) {
    const Envelope env{0.01, 0.1, 0.5, 0.2};
    EXPECT_FLOAT_EQ(env.at(0.0, 1.0), 0.0f);
    EXPECT_NEAR(env.at(0.005, 1.0), 0.5f, 1e-5f);
    EXPECT_NEAR(env.at(0.01, 1.0), 1.0f, 1e-4f);
    // Attack and decay are over after 0.11 s, so 0.5 s is well inside the sustain.
    EXPECT_NEAR(env.at(0.5, 1.0), 0.5f, 1e-3f);
    // The release starts from wherever the level was when the key went up, without a step.
    EXPECT_NEAR(env.at(1.0 + 1e-6, 1.0), env.at(1.0 - 1e-6, 1.0), 1e-4f);
    EXPECT_NEAR(env.at(1.2, 1.0), 0.0f, 1e-9f);
    EXPECT_EQ(env.at(1.25, 1.0), 0.0f);
    EXPECT_LT(env.at(1.2 - 1e-4, 1.0), 1e-3f);
}

TEST(Oscillators, SquaresAndSawsAverageZeroAndStayInRange) {
    for (double duty : {0.5, 0.25, 0.125}) {
        double sum = 0.0;
        float peak = 0.0f;
        constexpr int kSamples = 48000;
        for (int i = 0; i < kSamples; ++i) {
            // Phase is counted in cycles. One second holds exactly 220 of them, so no partial
            // cycle disturbs the average.
            const double phase = 220.0 * i / 48000.0;
            const float v = square(phase, 220.0 / 48000.0, duty);
            sum += v;
            peak = std::max(peak, std::abs(saw(phase, 220.0 / 48000.0)));
        }
        // A plain pulse between -1 and 1 at duty 0.25 would average -0.5, so the narrow duties
        // need their offset removed to pass.
        EXPECT_NEAR(sum / kSamples, 0.0, 1e-3) << "duty " << duty;
        EXPECT_LE(peak, 1.0f);
    }
}

TEST(Sequencer, ANoteRingingPastTheEndOfTheLoopCarriesOnAtItsStart) {
    Sequencer seq(120.0, 4.0);  // two seconds
    Instrument ring{[](const NoteContext& n) { return 0.5f * sine(n.frequency * n.t) * fall(n.t, 1.0); }, 1.0};
    // The last beat's note sounds a whole second beyond the loop.
    seq.addTrack({ring, {{3.5, 0.1, 69.0, 1.0f}}, 1.0f, 0.0f, 2000.0, 0.0});
    const engine::AudioClip clip = seq.renderLoop();
    // Four beats at 120 a minute last 2 s, or 96000 frames at 48000 a second.
    ASSERT_EQ(clip.frames(), 96000u);
    ASSERT_EQ(clip.channels, 2);
    float startLevel = 0.0f;
    // The only note starts at beat 3.5, which is 1.75 s, so sound in these first 50 ms can only be
    // its tail.
    for (size_t i = 0; i < 2400; ++i) startLevel = std::max(startLevel, std::abs(clip.at(i, 0)));
    EXPECT_GT(startLevel, 0.05f) << "the tail was folded onto the start";
    // The seam is no larger than the steps inside the clip.
    float largest = 0.0f;
    for (size_t i = 1; i < clip.frames(); ++i) largest = std::max(largest, std::abs(clip.at(i, 0) - clip.at(i - 1, 0)));
    EXPECT_LE(std::abs(clip.at(0, 0) - clip.at(clip.frames() - 1, 0)), largest);
}

}  // namespace
