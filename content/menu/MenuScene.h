#pragma once
// The menu scene, "Garage Car New": the showroom with the garage turntable, the menu camera, the
// sounds, the menu controller and its screens (main menu, garage, CarSelect, level select, settings,
// popups, rating prompt, loading screen, splash).

namespace engine {
class ScenePreparation;
class World;
}  // namespace engine

namespace content {

// The outside addresses the menu opens: ours, placeholders until the store pages exist (the privacy
// policy is the consent dialog's address).
namespace menu_links {
inline constexpr const char* More = "https://stunthaul.example.com/more-games";
inline constexpr const char* Rate = "https://stunthaul.example.com/rate";
inline constexpr const char* Promotions[4] = {
    "https://stunthaul.example.com/games/bus-rush",
    "https://stunthaul.example.com/games/crane-pro",
    "https://stunthaul.example.com/games/tow-dash",
    "https://stunthaul.example.com/games/dirt-kings",
};
}  // namespace menu_links

void prepareMenuScene(engine::ScenePreparation& preparation);
void buildMenuScene(engine::World& world);

}  // namespace content
