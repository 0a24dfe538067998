#include "Scenes.h"

#include <string>

#include "engine/SceneManager.h"
#include "engine/World.h"
#include "driving/DrivingScene.h"

namespace content {

namespace {
// Until a scene's content exists it holds one empty root object named after it.
engine::SceneDefinition placeholder(std::string_view name) {
    engine::SceneDefinition scene;
    scene.name = std::string(name);
    scene.build = [root = std::string(name)](engine::World& world) { world.createObject(root); };
    return scene;
}
}  // namespace

void registerScenes(engine::SceneManager& scenes) {
    scenes.registerScene(placeholder(MenuScene));
    scenes.registerScene({std::string(DrivingScene), prepareDrivingScene, buildDrivingScene});
    scenes.registerScene(placeholder(EffectsPreviewScene));
}

}  // namespace content
