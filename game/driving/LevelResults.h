#pragma once
// What a completed run leaves in the saved state, written in one transaction at the moment the finish
// decides the run: the level unlocked, the level's 1000 coins, and, when the run is the level's
// fastest, its time, its stars and its ghost (stars only ever rise). A kill keeps all of it or none,
// never a best time without its completion or a ghost of another run. Nothing a display draws writes
// any of it: the complete panel shows what this returned.

#include <optional>

#include "profile/LevelStars.h"

class GhostTrack;
class LevelRun;

struct RunResult {
    double seconds = 0.0;
    int stars = 1;  // earned by this run
    bool newBest = false;
    std::optional<double> previousBest;
};

namespace LevelResults {

inline constexpr int kLevelCoins = 1000;

// Settles a completed run, once; none (and nothing written) for a run not completed or settled
// already. `ghost` is the run's recording, saved with a new best (none: the old ghost is dropped).
std::optional<RunResult> settle(LevelRun& run, const std::optional<StarTargets>& targets, const GhostTrack* ghost);

}  // namespace LevelResults
