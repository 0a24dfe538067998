/*
 * Checks how an AudioSource keeps its playhead: playing, pausing, looping, stopping and starting
 * with its object. The fixture adds an AudioSystem without opening a device, so voices advance
 * with the engine's frames and the tests step the clock and read time(). The last test builds an
 * engine with no audio system at all and expects the same timing from the source alone.
 */
#include <cmath>
#include <memory>

#include "EngineFixture.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"

using namespace testing_support;
using engine::AudioClip;
using engine::AudioSource;
using engine::AudioSystem;

namespace {

// Only the length matters to these tests: 0.5 s becomes 24000 samples of one level.
std::shared_ptr<const AudioClip> constantClip(double seconds, float level = 0.25f) {
    auto clip = std::make_shared<AudioClip>();
    clip->samples.assign(static_cast<size_t>(seconds * 48000), level);
    return clip;
}

// Sources on an engine with an audio system that has no device: voices advance in real time, a frame
// at a time, as in a headless run.
class AudioSourceTest : public EngineTest {
protected:
    AudioSourceTest() {
        eng().addSystem(audio);
        frames(1);
    }
    // The audio system is a member of this class and would go before the base's engine_; resetting
    // the engine first keeps the system alive while the engine and its sources are torn down.
    ~AudioSourceTest() override { engine_.reset(); }
    AudioSource& source(std::shared_ptr<const AudioClip> clip, const char* name = "speaker") {
        return world().createObject(name).addComponent<AudioSource>(std::move(clip));
    }
    AudioSystem audio;
};

TEST_F(AudioSourceTest, AClipThatDoesNotLoopPlaysForItsLengthInRealTimeThenStops) {
    AudioSource& s = source(constantClip(0.5));
    s.play();
    // runUntilRealtime takes an absolute time, and the fixture has already run a frame, so the
    // wait is added to the current clock.
    runUntilRealtime(eng().clock().realtime() + 0.25);
    EXPECT_TRUE(s.isPlaying());
    EXPECT_NEAR(s.time(), 0.25, 0.02);
    // Real time, not game time: a paused game still hears its sounds.
    engine::Time::setTimeScale(0.0);
    // 0.25 + 0.3 s is past the clip's 0.5 s, so it must have ended even with game time frozen.
    runUntilRealtime(eng().clock().realtime() + 0.3);
    EXPECT_FALSE(s.isPlaying());
    frames(1);
    EXPECT_EQ(audio.voiceCount(), 0u) << "an ended voice is let go";
}

TEST_F(AudioSourceTest, ALoopingClipWrapsAndPitchChangesItsRate) {
    AudioSource& s = source(constantClip(0.5));
    s.setLoop(true);
    s.setPitch(2.0f);
    s.play();
    runUntilRealtime(eng().clock().realtime() + 0.6);
    EXPECT_TRUE(s.isPlaying());
    // 1.2 s of clip at twice the rate, wrapped twice.
    EXPECT_NEAR(s.time(), 0.2, 0.04);
}

TEST_F(AudioSourceTest, PauseHoldsThePlayheadAndPlayResumesFromIt) {
    AudioSource& s = source(constantClip(2.0));
    s.play();
    runUntilRealtime(eng().clock().realtime() + 0.5);
    s.pause();
    const double held = s.time();
    EXPECT_FALSE(s.isPlaying());
    EXPECT_TRUE(s.isPaused());
    runUntilRealtime(eng().clock().realtime() + 0.5);
    EXPECT_DOUBLE_EQ(s.time(), held);
    s.play();
    EXPECT_TRUE(s.isPlaying());
    runUntilRealtime(eng().clock().realtime() + 0.25);
    EXPECT_NEAR(s.time(), held + 0.25, 0.02);
}

TEST_F(AudioSourceTest, ASourceStopsWhenItsObjectGoesInactiveAndMusicPlaysAgainWhenActive) {
    auto clip = constantClip(1.0);
    AudioSource& effect = source(clip, "effect");
    AudioSource& music = source(clip, "music");
    music.setLoop(true);
    music.setPlayOnAwake(true);
    frames(1);
    effect.play();
    ASSERT_TRUE(music.isPlaying()) << "play on awake set before the first update still counts";
    ASSERT_TRUE(effect.isPlaying());

    effect.gameObject().setActive(false);
    music.gameObject().setActive(false);
    // Checked with no frame in between: deactivating stops the voice at once.
    EXPECT_FALSE(effect.isPlaying());
    EXPECT_FALSE(music.isPlaying());

    effect.gameObject().setActive(true);
    music.gameObject().setActive(true);
    EXPECT_FALSE(effect.isPlaying()) << "a plain source waits to be played";
    EXPECT_TRUE(music.isPlaying());
    // Music starts over when its object comes back; it does not resume where it stopped.
    EXPECT_DOUBLE_EQ(music.time(), 0.0);
}

TEST_F(AudioSourceTest, PlayOnAwakeStoppedBeforeItsFirstUpdateStaysStopped) {
    AudioSource& music = source(constantClip(1.0));
    music.setPlayOnAwake(true);
    // The start is still pending here, and stop cancels it.
    music.stop();
    frames(2);
    EXPECT_FALSE(music.isPlaying());
}

TEST(AudioSourceAlone, WithoutAnAudioSystemASourceKeepsItsOwnTime) {
    engine::EngineConfig config;
    config.clockSource = std::make_unique<engine::FixedStepClockSource>(kFrame);
    engine::Engine eng(std::move(config));
    ASSERT_EQ(AudioSystem::current(), nullptr);
    auto& s = eng.world().createObject("speaker").addComponent<AudioSource>(constantClip(0.5));
    s.play();
    // The first frame is at time 0, so 16 frames reach 15 / 60 = 0.25 s; 30 more reach 0.75 s,
    // past the clip's end.
    eng.runFrames(16);
    EXPECT_TRUE(s.isPlaying());
    EXPECT_NEAR(s.time(), 0.25, 0.02);
    eng.runFrames(30);
    EXPECT_FALSE(s.isPlaying());
}

}  // namespace
