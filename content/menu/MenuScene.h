#pragma once
// The menu scene, "Garage Car New": the showroom with the garage turntable, the menu camera, the
// sounds, the menu controller and its screens (main menu, garage, CarSelect, level select, settings,
// popups, rating prompt, loading screen, splash).

namespace engine {
class ScenePreparation;
class World;
}  // namespace engine

namespace content {

// The menu's pictures (the coin, the stars, the padlock, the badges of a truck's price and a day's
// gift) and the trucks' models, made on workers from now on: the menu's first build would otherwise
// make them on the game's thread while the first frame waits.
void startMakingMenuArt();
void prepareMenuScene(engine::ScenePreparation& preparation);
void buildMenuScene(engine::World& world);

}  // namespace content
