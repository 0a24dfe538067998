/*
 * Registers the three scenes in the order that fixes their indexes; a scene inserted before the
 * driving one would shift it off kDrivingSceneIndex.
 */
#include "Scenes.h"

#include <cassert>

#include <string>

#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "driving/DrivingScene.h"
#include "menu/MenuScene.h"
#include "preview/PreviewScene.h"

namespace content {

void registerScenes(engine::SceneManager& scenes) {
    scenes.registerScene({std::string(MenuScene), prepareMenuScene, buildMenuScene});
    // Read only by the assert, which NDEBUG builds drop, hence the attribute.
    [[maybe_unused]] const int driving =
        scenes.registerScene({std::string(DrivingScene), prepareDrivingScene, {}, buildDrivingScene});
    assert(driving == kDrivingSceneIndex && "next level loads the driving scene by its build index");
    scenes.registerScene({std::string(EffectsPreviewScene), {}, buildEffectsPreviewScene});
}

}  // namespace content
