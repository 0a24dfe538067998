#pragma once
// How the game is drawn: the share of the screen's width and height the world is drawn at (the menus
// and the HUD are always sharp). The player picks it in the settings, saved as "ResolutionScale" in
// percent, or leaves it to the game (absent or 0, the default): the game then starts at the full size
// and steps down while a level's frames come too slowly for the device, saving what it picked as
// "AutoResolutionScale" so that the next level starts there.

#include <cstdint>
#include <string>

namespace engine {
class PreferenceStore;
}

namespace GraphicsSettings {

inline constexpr int32_t kAutomatic = 0;
inline constexpr int32_t kFullResolution = 100;
inline constexpr int32_t kLowestResolution = 50;

// Whether the game picks the scale.
bool automatic(engine::PreferenceStore& prefs);
// The player's percent, or the game's, held to 50..100 (a hostile or damaged value draws at the
// nearest end).
int32_t resolutionPercent(engine::PreferenceStore& prefs);
// The same as a scale, 0.5 to 1.
float resolutionScale(engine::PreferenceStore& prefs);
// The settings' detail button steps AUTO -> 100 -> 75 -> 50 -> AUTO; a saved value between steps goes
// to the next step below it, and AUTO starts again from the full size. Saves and returns the new value
// (kAutomatic for AUTO); the next scene loaded is drawn at it.
int32_t stepResolution(engine::PreferenceStore& prefs);
// The game's own step down (100 -> 75 -> 50), saved; false when the player picked the scale or the
// game's pick is already the lowest.
bool stepDownAutomatically(engine::PreferenceStore& prefs);
// The button's label: "DETAIL AUTO", "DETAIL 75%".
std::string detailLabel(engine::PreferenceStore& prefs);

}  // namespace GraphicsSettings
