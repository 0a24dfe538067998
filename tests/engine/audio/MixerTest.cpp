/*
 * Checks the samples that AudioSystem produces and its behaviour on a device. The MixerTest cases
 * call mix() themselves, with no device open, and compare the left channel with the clip or look
 * for jumps between neighbouring samples. The AudioDevice cases open SDL audio instead: with the
 * dummy driver the device thread moves the playhead in wall time, and with a driver that does not
 * exist sources fall back on the engine's clock. Both set a process-wide environment variable
 * before open().
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <thread>
#include <vector>

#include "EngineFixture.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"

using namespace testing_support;
using engine::AudioClip;
using engine::AudioSource;
using engine::AudioSystem;

namespace {

// A mono sine of a whole number of cycles, so it loops without a seam.
std::shared_ptr<const AudioClip> sineLoop(int frames, int cycles, float level) {
    auto clip = std::make_shared<AudioClip>();
    for (int i = 0; i < frames; ++i)
        clip->samples.push_back(level * static_cast<float>(std::sin(6.283185307179586 * cycles * i / frames)));
    return clip;
}

// Left channel of `blocks` successive mixes of `frames` frames each.
std::vector<float> mixLeft(AudioSystem& audio, int blocks, int frames) {
    // The output is interleaved stereo, so left samples sit at the even positions. The voices keep
    // their place between calls, which makes the joined blocks one continuous signal.
    std::vector<float> left;
    std::vector<float> block(static_cast<size_t>(frames) * 2);
    for (int b = 0; b < blocks; ++b) {
        audio.mix(block.data(), frames);
        for (int i = 0; i < frames; ++i) left.push_back(block[static_cast<size_t>(i) * 2]);
    }
    return left;
}

// A click shows up as one large difference between neighbours. Fewer than two samples give 0.
float largestStep(const std::vector<float>& s) {
    float step = 0.0f;
    for (size_t i = 1; i < s.size(); ++i) step = std::max(step, std::abs(s[i] - s[i - 1]));
    return step;
}

class MixerTest : public EngineTest {
protected:
    MixerTest() {
        eng().addSystem(audio);
        frames(1);
    }
    // Ends the engine while audio, a member of this derived class, is still alive.
    ~MixerTest() override { engine_.reset(); }
    AudioSystem audio;
};

TEST_F(MixerTest, ALoopingClipMixesContinuouslyAcrossBlocksAndItsVolumeScalesIt) {
    const auto clip = sineLoop(1000, 10, 0.8f);
    AudioSource& s = world().createObject("loop").addComponent<AudioSource>(clip);
    s.setLoop(true);
    // Set before play, so the first sample already has the full scaling and no glide has to be
    // skipped.
    s.setVolume(0.5f);
    s.play();
    // Blocks that do not divide the clip: the loop point falls inside blocks, at different places.
    const std::vector<float> left = mixLeft(audio, 7, 333);
    // The 2331 frames pass the loop point twice: at frame 1000, 1 frame into the fourth block, and
    // at 2000, 2 frames into the seventh.
    for (size_t i = 0; i < left.size(); ++i)
        ASSERT_NEAR(left[i], 0.5f * clip->samples[i % 1000], 1e-5f) << "frame " << i;
    // Stereo from mono: both channels carry it.
    std::vector<float> block(64);
    audio.mix(block.data(), 32);
    for (int i = 0; i < 32; ++i) EXPECT_EQ(block[static_cast<size_t>(i) * 2], block[static_cast<size_t>(i) * 2 + 1]);
}

TEST_F(MixerTest, TwoSourcesAddAndTheMasterVolumeAndMuteGlideWithoutAClick) {
    // A block of 480 frames is exactly one pass of this clip, so each block starts at sample 0 and
    // can be compared index by index.
    const auto clip = sineLoop(480, 4, 0.3f);
    for (const char* name : {"a", "b"}) {
        AudioSource& s = world().createObject(name).addComponent<AudioSource>(clip);
        s.setLoop(true);
        s.play();
    }
    std::vector<float> left = mixLeft(audio, 1, 480);
    for (size_t i = 0; i < left.size(); ++i) ASSERT_NEAR(left[i], 2.0f * clip->samples[i], 1e-5f);

    audio.setMasterVolume(0.25f);
    mixLeft(audio, 1, 480);  // the glide
    left = mixLeft(audio, 1, 480);
    // Two sources at master volume 0.25 add up to 2 * 0.25 = 0.5 of the clip.
    for (size_t i = 0; i < left.size(); ++i) ASSERT_NEAR(left[i], 0.5f * clip->samples[i], 1e-5f);

    audio.setMuted(true);
    left = mixLeft(audio, 2, 480);
    // The sum peaks at 0.15 here and its own steps stay below 0.01, so a larger jump could only
    // come from the mute.
    EXPECT_LT(largestStep(left), 0.05f);
    EXPECT_EQ(left.back(), 0.0f);
}

TEST_F(MixerTest, AStoppedSourceFadesOutInsteadOfCuttingOff) {
    AudioSource& s = world().createObject("hum").addComponent<AudioSource>(sineLoop(480, 1, 0.9f));
    s.setLoop(true);
    s.play();
    // 120 of 480 frames is a quarter cycle, where the level is close to 0.9: a hard cut would be a
    // step of about that size.
    std::vector<float> before = mixLeft(audio, 1, 120);  // at the sine's crest
    s.stop();
    // The source counts as stopped at once, although its voice is still fading in the mixes that
    // follow.
    EXPECT_FALSE(s.isPlaying());
    std::vector<float> after = mixLeft(audio, 4, 240);
    // Joined so that the step across the stop itself is measured too.
    before.insert(before.end(), after.begin(), after.end());
    EXPECT_LT(largestStep(before), 0.05f) << "no jump at the stop";
    EXPECT_EQ(before.back(), 0.0f);
    EXPECT_EQ(audio.voiceCount(), 0u);
}

TEST_F(MixerTest, AOneShotPlaysToItsEndAndGoes) {
    AudioSource& s = world().createObject("button").addComponent<AudioSource>();
    auto blip = std::make_shared<AudioClip>();
    blip->samples.assign(100, 0.5f);
    s.playOneShot(blip);
    std::vector<float> left = mixLeft(audio, 1, 200);
    // The blip is 100 frames long: frame 50 is inside it and frame 150 is after its end.
    EXPECT_FLOAT_EQ(left[50], 0.5f);
    EXPECT_FLOAT_EQ(left[150], 0.0f);
    EXPECT_EQ(audio.voiceCount(), 0u);
}

TEST(AudioDevice, TheDummyDriverOpensAndItsThreadMixesALoopingClip) {
    // No sound card is needed: SDL's dummy driver runs the device thread without output.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    engine::EngineConfig config;
    config.clockSource = std::make_unique<engine::FixedStepClockSource>(kFrame);
    engine::Engine eng(std::move(config));
    AudioSystem audio;
    eng.addSystem(audio);
    ASSERT_TRUE(audio.open());
    const auto clip = sineLoop(12000, 110, 0.5f);  // a quarter second
    auto& s = eng.world().createObject("music").addComponent<AudioSource>(clip);
    s.setLoop(true);
    s.play();
    // Wall time: the device thread takes frames at its own pace. Sum the playhead's steps, across wraps.
    double played = 0.0;
    double last = 0.0;
    // The limit of 250 rounds of 20 ms ends the test after about 5 s if the device thread never
    // moves.
    for (int i = 0; i < 250 && played < 0.6; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        eng.runFrame();
        const double now = s.time();
        // After a wrap the playhead is lower than before: from 0.24 to 0.01 in a 0.25 s clip
        // counts as 0.01 + 0.25 - 0.24 = 0.02 s. This holds only while less than one whole pass
        // goes by between two readings.
        played += now >= last ? now - last : now + clip->duration() - last;
        last = now;
    }
    EXPECT_GE(played, 0.6) << "the device thread kept mixing past the loop point";
    EXPECT_TRUE(s.isPlaying());
    EXPECT_LT(s.time(), clip->duration());
    audio.close();
    EXPECT_FALSE(audio.isOpen());
}

}  // namespace

namespace {

TEST(AudioDevice, NoAudioIsNotAnErrorAndSourcesStillKeepTime) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    engine::EngineConfig config;
    config.clockSource = std::make_unique<engine::FixedStepClockSource>(kFrame);
    engine::Engine eng(std::move(config));
    AudioSystem audio;
    eng.addSystem(audio);
    LogCapture log;
    EXPECT_FALSE(audio.open());
    // Put back before the first ASSERT, which would leave the test early on failure and let the
    // bad driver name reach later tests.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_EQ(log.lines.size(), 1u);
    // rfind with position 0 looks only at the start of the line: the message may not be an error
    // line.
    EXPECT_EQ(log.lines[0].rfind("error", 0), std::string::npos) << log.lines[0];
    EXPECT_FALSE(audio.isOpen());

    auto clip = std::make_shared<AudioClip>();
    clip->samples.assign(48000, 0.1f);
    auto& s = eng.world().createObject("music").addComponent<AudioSource>(clip);
    s.play();
    // The first frame is at time 0, so 31 frames reach 30 / 60 = 0.5 s.
    eng.runFrames(31);
    EXPECT_TRUE(s.isPlaying());
    EXPECT_NEAR(s.time(), 0.5, 0.02);
}

}  // namespace
