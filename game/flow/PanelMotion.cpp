#include "flow/PanelMotion.h"

#include "engine/World.h"
#include "profile/SoundManager.h"

namespace flow {

void playClick(engine::World& world) {
    if (auto* sounds = world.findObjectOfType<SoundManager>()) sounds->PlayClickSound();
}

}  // namespace flow
