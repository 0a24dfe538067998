/*
 * Turns a finish time into stars and saves a level's best count. earned() and inReach() use the
 * same inclusive limits, so they agree at the boundary.
 */
#include "profile/LevelStars.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "profile/PrefKeys.h"

namespace LevelStars {

namespace {
bool kept(int level) { return level >= 1 && level <= PrefKeys::kLevelCount; }
}  // namespace

int earned(double seconds, const std::optional<StarTargets>& targets) {
    if (!targets) return 1;
    // Gold is tested first, since a gold time normally meets silver too. With gold 30 and silver
    // 40, 30.0 s earns 3, 35 s earns 2 and 41 s earns 1.
    if (seconds <= targets->gold) return 3;
    if (seconds <= targets->silver) return 2;
    return 1;
}

std::optional<InReach> inReach(double seconds, const std::optional<StarTargets>& targets) {
    if (!targets) return std::nullopt;
    if (seconds <= targets->gold) return InReach{3, targets->gold};
    if (seconds <= targets->silver) return InReach{2, targets->silver};
    return std::nullopt;
}

int of(int level) {
    if (!kept(level)) return 0;
    // Clamping keeps a damaged saved value within 0 to 3.
    return std::clamp(engine::Prefs::getInt(PrefKeys::stars(level)), 0, kMost);
}

bool raise(int level, int stars) {
    if (!kept(level) || stars <= of(level)) return false;
    engine::Prefs::setInt(PrefKeys::stars(level), std::clamp(stars, 1, kMost));
    return true;
}

}  // namespace LevelStars
