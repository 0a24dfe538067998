#pragma once
// The scene's click and crash sounds and its two sound switches. The switches record the player's
// choice ("BFX", "SFX": 1 = off) but nothing reads them back: each scene starts with its music and
// toggles as the scene sets them up. Users find this component by type at the moment of use.

#include "engine/Component.h"

class SoundManager : public engine::Behaviour<SoundManager> {
public:
    engine::Ref<engine::GameObject> bfxSound;    // the music: plays while active
    engine::Ref<engine::GameObject> clickSound;  // with an audio source
    engine::Ref<engine::GameObject> sfxSound;    // the scene's effects object
    engine::Ref<engine::GameObject> carImpact;   // with an audio source

    // The music switch; `canrun` true means off.
    void CheckSoundsbfx(bool canrun);
    // The effects switch; `canrun` true means off. Off also silences the click, the crash and the
    // effects object for the rest of the scene.
    void checkSoundsSfx(bool canrun);
    void PlayClickSound();
    void carImpactSound();

    bool effectsOff() const { return effectsOff_; }

private:
    bool effectsOff_ = false;
};
