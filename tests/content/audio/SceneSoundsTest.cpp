// The sounds of the shipped scenes, as the game builds them. A run that nobody can hear (headless)
// never synthesises a clip, and its sources play silences of the real clips' lengths; a run that is
// heard builds its first scene before any clip is made, makes them once that scene's first frame is
// shown, and then every source plays its real clip, the music going on from there.
//
// Each test needs a process of its own (as ctest runs them): the clips are made once per process.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Scenes.h"
#include "audio/Clips.h"
#include "audio/LateClips.h"
#include "engine/EngineFixture.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsSystem.h"

namespace {

using content::audio::GameClips;
using Clip = content::audio::LateClips::Clip;

// Each scene's sources by object name and the clip of the game's each plays.
struct Source {
    const char* object;
    Clip clip;
};
const std::vector<Source> kMenuSources = {{"bfxSound", &GameClips::music},
                                          {"clickSound", &GameClips::click},
                                          {"purchaseSound", &GameClips::purchase},
                                          {"coinSound", &GameClips::coin}};
const std::vector<Source> kDrivingSources = {
    {"bfxSound", &GameClips::music},          {"clickSound", &GameClips::click},
    {"purchaseSound", &GameClips::purchase},  {"coinSound", &GameClips::coin},
    {"checkpointSound", &GameClips::checkpoint}, {"finishSound", &GameClips::finish},
    {"landingSound", &GameClips::landing},    {"sfxSound", &GameClips::engineHum},
    {"skidSound", &GameClips::skid},          {"carImpact", &GameClips::crash}};

struct Scene {
    const char* name;
    int index;
    const std::vector<Source>* sources;
};
const Scene kScenes[] = {{"menu", 0, &kMenuSources}, {"driving", 1, &kDrivingSources}};

class SceneSoundsTest : public testing_support::EngineTest, public testing::WithParamInterface<Scene> {
protected:
    SceneSoundsTest() : physics(eng()) { content::registerScenes(eng().scenes()); }
    ~SceneSoundsTest() override {
        content::audio::finishMakingClips();
        engine_.reset();
    }

    // The scene opened in a run that is heard or not, in a process that has made no clips yet.
    void open(bool heard) {
        ASSERT_EQ(content::audio::madeClips(), nullptr) << "needs a process of its own";
        content::audio::setSoundHeard(heard);
        eng().prefs().setInt("LevelNo", 7);
        eng().prefs().setInt("Tutorial", 1);
        eng().scenes().loadNow(GetParam().index);
    }
    engine::AudioSource& source(const Source& s) {
        engine::GameObject* object = world().find(s.object);
        EXPECT_NE(object, nullptr) << s.object;
        return *object->getComponent<engine::AudioSource>();
    }

    engine::PhysicsSystem physics;
};

TEST_P(SceneSoundsTest, ARunNobodyHearsMakesNoSoundAndItsSourcesKeepTheRealLengths) {
    ASSERT_NO_FATAL_FAILURE(open(false));
    frames(120);
    EXPECT_EQ(content::audio::madeClips(), nullptr) << "a clip was synthesised in a run nobody hears";
    EXPECT_TRUE(source({"bfxSound", &GameClips::music}).isPlaying()) << "the music plays on, silent";

    // Made only now, for the lengths to compare with.
    const GameClips& real = content::audio::gameClips();
    for (const Source& s : *GetParam().sources) {
        const engine::AudioClip& standIn = *source(s).clip();
        const engine::AudioClip& clip = *(real.*s.clip);
        EXPECT_NE(&standIn, &clip) << s.object;
        EXPECT_EQ(standIn.frames(), clip.frames()) << s.object;
        EXPECT_EQ(standIn.channels, clip.channels) << s.object;
        EXPECT_EQ(standIn.sampleRate, clip.sampleRate) << s.object;
        for (float sample : standIn.samples) ASSERT_EQ(sample, 0.0f) << s.object;
    }
}

TEST_P(SceneSoundsTest, ARunThatIsHeardShowsItsFirstFrameBeforeTheSoundsAreMadeAndThenPlaysThem) {
    ASSERT_NO_FATAL_FAILURE(open(true));
    frames(1);
    EXPECT_EQ(content::audio::madeClips(), nullptr) << "the sounds were made before the first frame was shown";
    frames(1);
    // Started on a worker by the frame after the first; in once it is done.
    content::audio::finishMakingClips();
    ASSERT_NE(content::audio::madeClips(), nullptr) << "the sounds were never started";
    const GameClips& real = *content::audio::madeClips();
    frames(1);
    for (const Source& s : *GetParam().sources) EXPECT_EQ(source(s).clip(), real.*s.clip) << s.object;
    const engine::AudioSource& music = source({"bfxSound", &GameClips::music});
    EXPECT_TRUE(music.isPlaying()) << "the music did not start with its real clip";
    frames(300);
    EXPECT_TRUE(music.isPlaying()) << "the music stopped";
    EXPECT_GT(music.time(), 4.0) << "the music is not going on";
    EXPECT_FALSE(source({"clickSound", &GameClips::click}).isPlaying()) << "a short sound played by itself";
}

INSTANTIATE_TEST_SUITE_P(ShippedScenes, SceneSoundsTest, testing::ValuesIn(kScenes),
                         [](const testing::TestParamInfo<Scene>& info) { return std::string(info.param.name); });

}  // namespace
