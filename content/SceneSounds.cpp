/*
 * Creates a scene's sound objects and hands them to one SoundManager, which keeps pointers to
 * them. Each sound gets its own object with an AudioSource on a clip shared through `gameClips`.
 * Music, click and two cues are made for every scene, the rest only when driving sounds are asked
 * for.
 */
#include "SceneSounds.h"

#include "audio/Clips.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "driving/EngineNote.h"
#include "profile/SoundManager.h"

namespace content {

namespace {
engine::AudioSource& loopingSource(engine::GameObject& object, const std::shared_ptr<const engine::AudioClip>& clip,
                                   float volume) {
    auto& source = object.addComponent<engine::AudioSource>(clip);
    source.setLoop(true);
    source.setPlayOnAwake(true);
    source.setVolume(volume);
    return source;
}
}  // namespace

SoundManager& buildSceneSounds(engine::World& world, bool drivingSounds) {
    // Waits until all clips are made. If nothing started that work earlier, this call does it on
    // the current thread.
    const audio::GameClips& clips = audio::gameClips();
    auto& sounds = world.createObject("SoundManager").addComponent<SoundManager>();
    engine::GameObject& music = world.createObject("bfxSound");
    loopingSource(music, clips.music, 0.45f);
    engine::GameObject& click = world.createObject("clickSound");
    click.addComponent<engine::AudioSource>(clips.click);
    sounds.bfxSound = &music;
    sounds.clickSound = &click;
    // The cues: the purchase in the menu, the rest in a level.
    auto addCue = [&](SoundCue cue, const char* name, const std::shared_ptr<const engine::AudioClip>& clip) {
        engine::GameObject& object = world.createObject(name);
        object.addComponent<engine::AudioSource>(clip);
        // The enum's value is the slot, so the order in which cues are added doesn't matter.
        sounds.cues[static_cast<size_t>(cue)] = &object;
    };
    addCue(SoundCue::Purchase, "purchaseSound", clips.purchase);
    addCue(SoundCue::Coin, "coinSound", clips.coin);
    // Without driving sounds this function leaves the three level cues, `sfxSound` and `carImpact`
    // unassigned.
    if (drivingSounds) {
        addCue(SoundCue::Checkpoint, "checkpointSound", clips.checkpoint);
        addCue(SoundCue::Finish, "finishSound", clips.finish);
        addCue(SoundCue::Landing, "landingSound", clips.landing);
        engine::GameObject& effects = world.createObject("sfxSound");
        loopingSource(effects, clips.engineHum, 0.25f);
        auto& note = effects.addComponent<EngineNote>();
        // Under the effects object, so the effects switch silences it with the engine.
        engine::GameObject& skid = world.createObject("skidSound", &effects);
        // The loop starts with the scene but at volume 0, so it is inaudible until the volume is
        // raised through `note.skid`.
        note.skid = &loopingSource(skid, clips.skid, 0.0f);
        engine::GameObject& crash = world.createObject("carImpact");
        crash.addComponent<engine::AudioSource>(clips.crash);
        sounds.sfxSound = &effects;
        sounds.carImpact = &crash;
    }
    return sounds;
}

}  // namespace content
