#pragma once
// Where a scene was built before the game's clips were made (the first scene of a run that is heard),
// its sources hold silent stand-ins: this starts the clips being made once the first frame has been
// shown, and when they are, gives each source its real clip. A loop that plays on awake on an active
// object (the music, the engine hum) starts again with its real clip; a short sound played meanwhile
// was silent and stays so.

#include <memory>
#include <utility>
#include <vector>

#include "audio/Clips.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"

namespace content::audio {

class LateClips : public engine::Behaviour<LateClips> {
public:
    using Clip = std::shared_ptr<const engine::AudioClip> GameClips::*;
    // Each source and which of the game's clips it plays.
    std::vector<std::pair<engine::Ref<engine::AudioSource>, Clip>> sources;

    void update() override;

private:
    int updates_ = 0;
};

}  // namespace content::audio
