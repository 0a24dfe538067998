#pragma once
// The menu scene, "Garage Car New": the showroom with the garage turntable, the menu camera, the
// sounds, the menu controller and its screens (main menu, garage, CarSelect, level select, settings,
// popups, rating prompt, loading screen, splash).

namespace engine {
class ScenePreparation;
class World;
}  // namespace engine

namespace content {

void prepareMenuScene(engine::ScenePreparation& preparation);
void buildMenuScene(engine::World& world);

}  // namespace content
