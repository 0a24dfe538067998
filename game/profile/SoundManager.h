#pragma once
// The scene's click and crash sounds and its two sound switches. The switches record the player's
// choice ("BFX", "SFX": 1 = off) but nothing reads them back: each scene starts with its music and
// toggles as the scene sets them up. Users find this component by type at the moment of use.

#include <array>

#include "engine/core/Component.h"

// The short sounds of play, one source each under the sound manager.
enum class SoundCue { Checkpoint, Finish, Coin, Landing, Purchase, Count };

class SoundManager : public engine::Behaviour<SoundManager> {
public:
    engine::Ref<engine::GameObject> bfxSound;    // the music: plays while active
    engine::Ref<engine::GameObject> clickSound;  // with an audio source
    engine::Ref<engine::GameObject> sfxSound;    // the scene's effects object
    engine::Ref<engine::GameObject> carImpact;   // with an audio source
    // One object with an audio source per cue (empty where a scene has none).
    std::array<engine::Ref<engine::GameObject>, static_cast<size_t>(SoundCue::Count)> cues;

    // The music switch; `canrun` true means off.
    void CheckSoundsbfx(bool canrun);
    // The effects switch; `canrun` true means off. Off also silences the click, the crash and the
    // effects object for the rest of the scene.
    void checkSoundsSfx(bool canrun);
    void PlayClickSound();
    void carImpactSound();
    // Plays a cue from its start, at `volume` (0 to 1), unless the effects are off.
    void playCue(SoundCue cue, float volume = 1.0f);

    bool effectsOff() const { return effectsOff_; }

private:
    bool effectsOff_ = false;
};
