/*
 * Turns measured run times into star times and finds a level's stored row, the first match
 * winning.
 */
#include "courses/StarTargetTable.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace content {

namespace {
const std::vector<TargetRow> kRows = {
#include "courses/star_targets.inc"
};

// The tiny subtraction keeps a time already on a half second where it is despite rounding error:
// 30.0 stays 30.0, 30.1 becomes 30.5.
double upToHalf(double seconds) { return std::ceil(seconds * 2.0 - 1e-9) / 2.0; }
}  // namespace

StarTargets targetsFrom(double autopilot, double playerModel, double briskPlayer) {
    StarTargets targets;
    targets.gold = upToHalf(std::min({autopilot, playerModel, briskPlayer}));
    targets.silver = upToHalf(std::max(playerModel * 1.10, targets.gold + 1.5));
    return targets;
}

std::span<const TargetRow> shippedTargetRows() { return kRows; }

std::optional<StarTargets> shippedStarTargets(int level) {
    for (const TargetRow& row : kRows)
        if (row.level == level) return StarTargets{row.silver, row.gold};
    return std::nullopt;
}

}  // namespace content
