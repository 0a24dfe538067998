/*
 * Plays the scene's short sounds and applies the music and effects switches. Both switches save
 * the choice and toggle an object; the effects switch also sets effectsOff_, which the click, the
 * crash and the cues check before playing.
 */
#include "profile/SoundManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "profile/PrefKeys.h"

namespace {
void playSourceOf(const engine::Ref<engine::GameObject>& object) {
    if (!object) return;
    if (auto* source = object->getComponent<engine::AudioSource>()) source->play();
}
}  // namespace

void SoundManager::CheckSoundsbfx(bool canrun) {
    engine::Prefs::setInt(PrefKeys::MusicOff, canrun ? 1 : 0);
    if (bfxSound) bfxSound->setActive(!canrun);
}

void SoundManager::checkSoundsSfx(bool canrun) {
    engine::Prefs::setInt(PrefKeys::EffectsOff, canrun ? 1 : 0);
    effectsOff_ = canrun;
    if (sfxSound) sfxSound->setActive(!canrun);
}

void SoundManager::PlayClickSound() {
    if (!effectsOff_) playSourceOf(clickSound);
}

void SoundManager::carImpactSound() {
    if (!effectsOff_) playSourceOf(carImpact);
}

void SoundManager::playCue(SoundCue cue, float volume) {
    if (effectsOff_) return;
    // The cue's enum value is its array index, so Count, one past the end, must not be passed.
    const auto& object = cues[static_cast<size_t>(cue)];
    if (!object) return;
    if (auto* source = object->getComponent<engine::AudioSource>()) {
        source->setVolume(volume);
        source->play();
    }
}
