#pragma once
// The stars of each of the hundred levels: one for the finish, a second for beating its silver time,
// a third for its gold time. Saved as "StarsN" beside the best time ("BestTimeN"), and never lowered.

#include <optional>

// The times to beat for the second and third star, in seconds of the run's clock.
struct StarTargets {
    double silver = 0.0;
    double gold = 0.0;
};

namespace LevelStars {

inline constexpr int kMost = 3;

// What a finish in `seconds` earns: 1, 2 or 3 (1 alone for a level without targets).
int earned(double seconds, const std::optional<StarTargets>& targets);
// The most stars a run can still earn `seconds` into it, with the time it must finish within: gold's
// (3), then silver's (2); none once both have passed, or without targets.
struct InReach {
    int stars = 0;
    double within = 0.0;
};
std::optional<InReach> inReach(double seconds, const std::optional<StarTargets>& targets);
// The saved stars of `level`, 0 to 3 (0: never finished, or a level outside 1 to 100).
int of(int level);
// Saves `stars` when above the saved ones; true when it did.
bool raise(int level, int stars);

}  // namespace LevelStars
