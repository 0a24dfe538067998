/*
 * Turns a completed run into saved progress and a RunResult for display. The run's one-time reward
 * flag is taken first, so a second call stops before anything is written.
 */
#include "driving/LevelResults.h"

#include <algorithm>

#include "assembly/LevelRecipes.h"
#include "driving/GhostTrack.h"
#include "driving/LevelRun.h"
#include "engine/core/Engine.h"
#include "profile/BestTimes.h"
#include "profile/Coins.h"
#include "profile/Progress.h"

namespace LevelResults {

std::optional<RunResult> settle(LevelRun& run, const std::optional<StarTargets>& targets, const GhostTrack* ghost) {
    if (!run.takeCompletionReward()) return std::nullopt;
    RunResult result;
    result.seconds = run.runSeconds();
    result.stars = LevelStars::earned(result.seconds, targets);
    // Read before BestTimes::record below, so the result carries the time this run had to beat,
    // not its own.
    result.previousBest = BestTimes::secondsOf(run.levelNo());
    engine::Prefs::Transaction change;
    Progress::unlockThrough(run.levelNo());
    Coins::add(kLevelCoins);
    result.newBest = BestTimes::record(run.levelNo(), result.seconds);
    LevelStars::raise(run.levelNo(), result.stars);
    // A best run without a recording (none was made) drops the old best's ghost: never a mix.
    if (result.newBest) BestTimes::recordGhost(run.levelNo(), ghost && !ghost->empty() ? ghost->encode() : "");
    return result;
}

}  // namespace LevelResults
