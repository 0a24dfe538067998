#include "profile/GraphicsSettings.h"

#include <algorithm>

#include "engine/core/PreferenceStore.h"
#include "profile/PrefKeys.h"

namespace GraphicsSettings {

int32_t resolutionPercent(engine::PreferenceStore& prefs) {
    return std::clamp(prefs.getInt(PrefKeys::ResolutionScale, kFullResolution), kLowestResolution, kFullResolution);
}

float resolutionScale(engine::PreferenceStore& prefs) { return static_cast<float>(resolutionPercent(prefs)) / 100.0f; }

int32_t stepResolution(engine::PreferenceStore& prefs) {
    static constexpr int32_t kSteps[] = {100, 75, 50};
    const int32_t now = resolutionPercent(prefs);
    int32_t next = kSteps[0];
    for (int32_t step : kSteps)
        if (step < now) {
            next = step;
            break;
        }
    prefs.setInt(PrefKeys::ResolutionScale, next);
    return next;
}

}  // namespace GraphicsSettings
