#include "frontend/LevelUnlocks.h"

#include "engine/World.h"
#include "frontend/MainMenuController.h"

void LevelUnlocks::levelSelect() {
    if (auto* menu = gameObject().world().findObjectOfType<MainMenuController>())
        menu->LevelSelect(levelNo + 1, &gameObject());
}
