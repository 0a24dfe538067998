#include "driving/LevelResults.h"

#include <algorithm>

#include "assembly/LevelRecipes.h"
#include "driving/GhostTrack.h"
#include "driving/LevelRun.h"
#include "engine/core/Engine.h"
#include "profile/BestTimes.h"
#include "profile/Coins.h"
#include "profile/PrefKeys.h"

namespace LevelResults {

std::optional<RunResult> settle(LevelRun& run, const std::optional<StarTargets>& targets, const GhostTrack* ghost) {
    if (!run.takeCompletionReward()) return std::nullopt;
    RunResult result;
    result.seconds = run.runSeconds();
    result.stars = LevelStars::earned(result.seconds, targets);
    result.previousBest = BestTimes::secondsOf(run.levelNo());
    engine::Prefs::Transaction change;
    if (engine::Prefs::getInt(PrefKeys::UnlockLevels) < kLastLevel) {
        // Replaying an earlier level never locks later ones again.
        const int32_t unlocked = engine::Prefs::getInt(PrefKeys::UnlockLevels);
        engine::Prefs::setInt(PrefKeys::UnlockLevels, std::clamp(std::max(run.levelNo(), unlocked), 0, kLastLevel));
    }
    Coins::add(kLevelCoins);
    result.newBest = BestTimes::record(run.levelNo(), result.seconds);
    LevelStars::raise(run.levelNo(), result.stars);
    if (result.newBest) {
        if (ghost && !ghost->empty())
            engine::Prefs::setString(PrefKeys::ghost(run.levelNo()), ghost->encode());
        else if (engine::Prefs::hasKey(PrefKeys::ghost(run.levelNo())))
            engine::Prefs::setString(PrefKeys::ghost(run.levelNo()), "");
    }
    return result;
}

}  // namespace LevelResults
