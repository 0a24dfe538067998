/*
 * Chooses the drawing resolution from two saved values, the player's and the game's own.
 * automatic() decides which one counts: stepResolution() changes the player's, while
 * stepDownAutomatically() lowers the game's and leaves the player's at automatic.
 */
#include "profile/GraphicsSettings.h"

#include <algorithm>

#include "engine/core/PreferenceStore.h"
#include "profile/PrefKeys.h"

namespace GraphicsSettings {

namespace {
// Must stay in descending order: stepBelow() returns the first smaller entry, so 80 gives 75.
constexpr int32_t kSteps[] = {100, 75, 50};

int32_t heldToRange(int32_t percent) { return std::clamp(percent, kLowestResolution, kFullResolution); }

// The first step below `percent`, or 0 when there is none.
int32_t stepBelow(int32_t percent) {
    for (int32_t step : kSteps)
        if (step < percent) return step;
    // The same value as kAutomatic, which is how stepResolution() gets from 50 back to automatic.
    return 0;
}
}  // namespace

bool automatic(engine::PreferenceStore& prefs) { return prefs.getInt(PrefKeys::ResolutionScale, kAutomatic) == kAutomatic; }

int32_t resolutionPercent(engine::PreferenceStore& prefs) {
    if (automatic(prefs)) return heldToRange(prefs.getInt(PrefKeys::AutoResolutionScale, kFullResolution));
    // Needs no default: an absent value counts as automatic and was handled above.
    return heldToRange(prefs.getInt(PrefKeys::ResolutionScale));
}

float resolutionScale(engine::PreferenceStore& prefs) { return static_cast<float>(resolutionPercent(prefs)) / 100.0f; }

int32_t stepResolution(engine::PreferenceStore& prefs) {
    int32_t next = kSteps[0];
    if (!automatic(prefs)) next = stepBelow(resolutionPercent(prefs));
    if (next == kAutomatic) prefs.setInt(PrefKeys::AutoResolutionScale, kFullResolution);
    prefs.setInt(PrefKeys::ResolutionScale, next);
    return next;
}

bool stepDownAutomatically(engine::PreferenceStore& prefs) {
    if (!automatic(prefs)) return false;
    const int32_t next = stepBelow(resolutionPercent(prefs));
    if (next == 0) return false;
    prefs.setInt(PrefKeys::AutoResolutionScale, next);
    return true;
}

std::string detailLabel(engine::PreferenceStore& prefs) {
    return automatic(prefs) ? "DETAIL AUTO" : "DETAIL " + std::to_string(resolutionPercent(prefs)) + "%";
}

}  // namespace GraphicsSettings
