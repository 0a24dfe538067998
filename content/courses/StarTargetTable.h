#pragma once
// The silver and gold times of every level, from the autopilot's and the player model's own runs of
// the shipped courses (`stunthaul target-times` drives them and prints star_targets.inc, the data
// beside the courses that this table is compiled from). The player model stands for a person on the
// phone's buttons (a quarter second late, whole presses); driven at its own pace it sets silver, with
// room to spare; pushed to take the way's stretches a quarter and a half again as fast (where it still
// finishes), it sets gold: a good player's drive, reachable on the buttons. A change to a course that moves its times fails the check in CI
// (`stunthaul target-times --check`) until the file is made again.

#include <optional>
#include <span>

#include "profile/LevelStars.h"

namespace content {

struct TargetRow {
    int level;
    double autopilot;    // seconds of the run's clock
    double playerModel;  // at the way's own pace
    double briskPlayer;  // the faster of its drives at 1.25 and 1.5 times that pace
    double silver;
    double gold;
};

// The rule: gold at the fastest of the three times, silver 10% above the player model's and at least
// 1.5 s above gold, each rounded up to the half second.
StarTargets targetsFrom(double autopilot, double playerModel, double briskPlayer);

std::span<const TargetRow> shippedTargetRows();
// None for a level without a row.
std::optional<StarTargets> shippedStarTargets(int level);

}  // namespace content
