/*
 * Plays the click through the world's SoundManager, if any, and hides a popup once its closing
 * time has passed.
 */
#include "flow/PanelMotion.h"

#include "engine/core/World.h"
#include "profile/SoundManager.h"

namespace flow {

void playClick(engine::World& world) {
    if (auto* sounds = world.findObjectOfType<SoundManager>()) sounds->PlayClickSound();
}

engine::Routine hideAfterClosing(PanelRef popup) {
    co_await engine::WaitSeconds{kPopupCloseSeconds};
    show(popup, false);
}

}  // namespace flow
