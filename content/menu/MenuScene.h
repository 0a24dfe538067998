#pragma once
// The menu scene, "Garage Car New": the showroom with the garage turntable, the menu camera, the
// sounds, the menu controller and its screens (main menu, garage, CarSelect, level select, settings,
// popups, rating prompt, loading screen, splash).

namespace engine {
class ScenePreparation;
class World;
}  // namespace engine

namespace content {

// The menu's badges (a truck's price, a day's gift), painted on a worker from now on: the menu's first
// build would otherwise paint them on the game's thread while the first frame waits.
void startPaintingMenuPictures();
void prepareMenuScene(engine::ScenePreparation& preparation);
void buildMenuScene(engine::World& world);

}  // namespace content
