#include "audio/LateClips.h"

#include "engine/core/GameObject.h"

namespace content::audio {

void LateClips::update() {
    // The first update comes before the scene's first frame is drawn, the second after it is shown.
    if (++updates_ == 2) startMakingClips();
    if (updates_ < 2) return;
    const GameClips* made = madeClips();
    if (!made) return;
    for (auto& [ref, clip] : sources) {
        engine::AudioSource* source = ref.get();
        if (!source) continue;
        source->setClip(made->*clip);
        if (source->loop() && source->playOnAwake() && source->isActiveAndEnabled()) source->play();
    }
    sources.clear();
    setEnabled(false);
}

}  // namespace content::audio
