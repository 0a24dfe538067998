#include "Scenes.h"

#include <string>

#include "engine/SceneManager.h"
#include "engine/World.h"
#include "driving/DrivingScene.h"
#include "menu/MenuScene.h"
#include "preview/PreviewScene.h"

namespace content {

void registerScenes(engine::SceneManager& scenes) {
    scenes.registerScene({std::string(MenuScene), prepareMenuScene, buildMenuScene});
    scenes.registerScene({std::string(DrivingScene), prepareDrivingScene, buildDrivingScene});
    scenes.registerScene({std::string(EffectsPreviewScene), {}, buildEffectsPreviewScene});
}

}  // namespace content
