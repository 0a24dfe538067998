/*
 * Checks that the music and effects switches are saved, act on the scene's objects and decide
 * whether a sound may play. The fixture builds a scene with a looping music source, click and
 * crash sources and an effects object, hands them to the manager and runs one frame. The tests
 * then flip the switches and ask the sources whether they are playing.
 */
#include "engine/EngineFixture.h"
#include "engine/audio/AudioSource.h"
#include "profile/PrefKeys.h"
#include "profile/SoundManager.h"

using engine::AudioClip;
using engine::AudioSource;
using engine::GameObject;

namespace {

class SoundManagerTest : public testing_support::EngineTest {
protected:
    SoundManagerTest() {
        eng().scenes().registerScene({"Menu", {}, {}});
        eng().scenes().loadNow(0);
        // One second of mono sound: 48000 samples at 48000 a second. The click and crash checks
        // run no frames after a play call, so the clip can't end before they look.
        auto clip = std::make_shared<AudioClip>(AudioClip{std::vector<float>(48000, 0.1f), 48000, 1});
        music = &world().createObject("music");
        auto& musicSource = music->addComponent<AudioSource>(clip);
        musicSource.setLoop(true);
        // Set before the first frame, since the first test expects the music to be playing without
        // having started it.
        musicSource.setPlayOnAwake(true);
        click = &world().createObject("click").addComponent<AudioSource>(clip);
        crash = &world().createObject("crash").addComponent<AudioSource>(clip);
        effects = &world().createObject("effects");
        sounds = &world().createObject("sounds").addComponent<SoundManager>();
        sounds->bfxSound = music;
        sounds->clickSound = &click->gameObject();
        sounds->sfxSound = effects;
        sounds->carImpact = &crash->gameObject();
        frames(1);
    }
    // The world owns these objects and components; the fixture only points to them.
    GameObject* music;
    GameObject* effects;
    AudioSource* click;
    AudioSource* crash;
    SoundManager* sounds;
};

TEST_F(SoundManagerTest, TheMusicSwitchStopsAndRestartsTheMusicAndRecordsIt) {
    EXPECT_TRUE(music->getComponent<AudioSource>()->isPlaying());
    // The argument and the saved number both mean "off": true stores 1 and silences the music,
    // false stores 0 and brings it back.
    sounds->CheckSoundsbfx(true);
    EXPECT_EQ(engine::Prefs::getInt(PrefKeys::MusicOff), 1);
    EXPECT_FALSE(music->activeSelf());
    EXPECT_FALSE(music->getComponent<AudioSource>()->isPlaying());
    sounds->CheckSoundsbfx(false);
    EXPECT_EQ(engine::Prefs::getInt(PrefKeys::MusicOff), 0);
    EXPECT_TRUE(music->getComponent<AudioSource>()->isPlaying());
}

TEST_F(SoundManagerTest, ClickAndCrashPlayUnlessTheEffectsAreOff) {
    sounds->PlayClickSound();
    sounds->carImpactSound();
    EXPECT_TRUE(click->isPlaying());
    EXPECT_TRUE(crash->isPlaying());
    // Stopped by hand, so that a source found playing after the next calls could only have been
    // started by them.
    click->stop();
    crash->stop();

    sounds->checkSoundsSfx(true);
    EXPECT_EQ(engine::Prefs::getInt(PrefKeys::EffectsOff), 1);
    EXPECT_TRUE(music->getComponent<AudioSource>()->isPlaying()) << "the music goes on";
    EXPECT_FALSE(effects->activeSelf());
    sounds->PlayClickSound();
    sounds->carImpactSound();
    EXPECT_FALSE(click->isPlaying());
    EXPECT_FALSE(crash->isPlaying());

    sounds->checkSoundsSfx(false);
    EXPECT_EQ(engine::Prefs::getInt(PrefKeys::EffectsOff), 0);
    sounds->PlayClickSound();
    EXPECT_TRUE(click->isPlaying());
}

// The cues of play (checkpoint, finish, coins, landing, purchase) follow the effects switch, each at
// the volume asked; a scene without a cue's source skips it.
TEST_F(SoundManagerTest, CuesPlayAtTheirVolumeUnlessTheEffectsAreOff) {
    auto clip = std::make_shared<AudioClip>(AudioClip{std::vector<float>(4800, 0.1f), 48000, 1});
    AudioSource& landing = world().createObject("landing").addComponent<AudioSource>(clip);
    // The cue's enum value is its index in the array; the other entries stay as they were, which
    // the Finish call below relies on.
    sounds->cues[static_cast<size_t>(SoundCue::Landing)] = &landing.gameObject();
    sounds->playCue(SoundCue::Landing, 0.4f);
    EXPECT_TRUE(landing.isPlaying());
    EXPECT_FLOAT_EQ(landing.volume(), 0.4f);
    sounds->playCue(SoundCue::Finish);  // no source in this scene
    landing.stop();
    sounds->checkSoundsSfx(true);
    sounds->playCue(SoundCue::Landing);
    EXPECT_FALSE(landing.isPlaying());
}

}  // namespace
