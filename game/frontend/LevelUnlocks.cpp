/*
 * Passes a press to the scene's LevelChooser as a one-based level number.
 */
#include "frontend/LevelUnlocks.h"

#include "engine/core/World.h"

void LevelUnlocks::levelSelect() {
    if (auto* menu = gameObject().world().findObjectOfType<LevelChooser>())
        menu->LevelSelect(levelNo + 1, &gameObject());
}
