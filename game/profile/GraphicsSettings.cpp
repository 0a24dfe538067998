#include "profile/GraphicsSettings.h"

#include <algorithm>

#include "engine/core/PreferenceStore.h"
#include "profile/PrefKeys.h"

namespace GraphicsSettings {

float resolutionScale(engine::PreferenceStore& prefs) {
    const int32_t percent = std::clamp(prefs.getInt(PrefKeys::ResolutionScale, kFullResolution), kLowestResolution, kFullResolution);
    return static_cast<float>(percent) / 100.0f;
}

}  // namespace GraphicsSettings
