#include "SceneSounds.h"

#include <utility>
#include <vector>

#include "audio/Clips.h"
#include "audio/LateClips.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "driving/EngineNote.h"
#include "profile/SoundManager.h"

namespace content {

namespace {
using Clip = audio::LateClips::Clip;

// Makes the scene's sources with the clips there are; where those are stand-ins and the run is heard,
// notes each source for the real clips to come.
class SourceMaker {
public:
    explicit SourceMaker(engine::World& world)
        : clips_(audio::sceneClips()), late_(&clips_ != audio::madeClips() && audio::soundHeard()), world_(world) {}

    engine::AudioSource& source(engine::GameObject& object, Clip clip) {
        auto& source = object.addComponent<engine::AudioSource>(clips_.*clip);
        if (late_) pending_.emplace_back(&source, clip);
        return source;
    }
    engine::AudioSource& looping(engine::GameObject& object, Clip clip, float volume) {
        auto& loop = source(object, clip);
        loop.setLoop(true);
        loop.setPlayOnAwake(true);
        loop.setVolume(volume);
        return loop;
    }
    // Leaves the notes in the scene, for the real clips to come.
    void finish() {
        if (late_) world_.createObject("lateClips").addComponent<audio::LateClips>().sources = std::move(pending_);
    }

private:
    const audio::GameClips& clips_;
    const bool late_;
    engine::World& world_;
    std::vector<std::pair<engine::Ref<engine::AudioSource>, Clip>> pending_;
};
}  // namespace

SoundManager& buildSceneSounds(engine::World& world, bool drivingSounds) {
    using audio::GameClips;
    SourceMaker make(world);
    auto& sounds = world.createObject("SoundManager").addComponent<SoundManager>();
    engine::GameObject& music = world.createObject("bfxSound");
    make.looping(music, &GameClips::music, 0.45f);
    engine::GameObject& click = world.createObject("clickSound");
    make.source(click, &GameClips::click);
    sounds.bfxSound = &music;
    sounds.clickSound = &click;
    // The cues: the purchase in the menu, the rest in a level.
    auto addCue = [&](SoundCue cue, const char* name, Clip clip) {
        engine::GameObject& object = world.createObject(name);
        make.source(object, clip);
        sounds.cues[static_cast<size_t>(cue)] = &object;
    };
    addCue(SoundCue::Purchase, "purchaseSound", &GameClips::purchase);
    addCue(SoundCue::Coin, "coinSound", &GameClips::coin);
    if (drivingSounds) {
        addCue(SoundCue::Checkpoint, "checkpointSound", &GameClips::checkpoint);
        addCue(SoundCue::Finish, "finishSound", &GameClips::finish);
        addCue(SoundCue::Landing, "landingSound", &GameClips::landing);
        engine::GameObject& effects = world.createObject("sfxSound");
        make.looping(effects, &GameClips::engineHum, 0.25f);
        auto& note = effects.addComponent<EngineNote>();
        // Under the effects object, so the effects switch silences it with the engine.
        engine::GameObject& skid = world.createObject("skidSound", &effects);
        note.skid = &make.looping(skid, &GameClips::skid, 0.0f);
        engine::GameObject& crash = world.createObject("carImpact");
        make.source(crash, &GameClips::crash);
        sounds.sfxSound = &effects;
        sounds.carImpact = &crash;
    }
    make.finish();
    return sounds;
}

}  // namespace content
