#pragma once
// How the game is drawn, as the player set it: the share of the screen's width and height the world is
// drawn at (the menus and the HUD are always sharp). Saved as "ResolutionScale" in percent; absent,
// the full size, as a player on a device that keeps up would have it.

#include <cstdint>

namespace engine {
class PreferenceStore;
}

namespace GraphicsSettings {

inline constexpr int32_t kFullResolution = 100;
inline constexpr int32_t kLowestResolution = 50;

// The saved percent held to 50..100 (a hostile or damaged value draws at the nearest end).
int32_t resolutionPercent(engine::PreferenceStore& prefs);
// The same as a scale, 0.5 to 1.
float resolutionScale(engine::PreferenceStore& prefs);
// The settings' detail button steps 100 -> 75 -> 50 -> 100; a saved value between steps goes to the
// next step below it. Saves and returns the new percent; the next scene loaded is drawn at it.
int32_t stepResolution(engine::PreferenceStore& prefs);

}  // namespace GraphicsSettings
