#pragma once
// The silver and gold times of every level, from the autopilot's and the player model's own runs of
// the shipped courses (`stunthaul target-times` drives them and prints star_targets.inc, the data
// beside the courses that this table is compiled from). Gold asks for the better of the two drives, so
// a good player can win it; silver lets the player model in with room to spare, whose drive stands for
// a person on the phone's buttons. A change to a course that moves its times fails the check in CI
// (`stunthaul target-times --check`) until the file is made again.

#include <optional>
#include <span>

#include "profile/LevelStars.h"

namespace content {

struct TargetRow {
    int level;
    double autopilot;  // seconds of the run's clock
    double playerModel;
    double silver;
    double gold;
};

// The rule: gold at the faster of the two times, silver 10% above the player model's and at least
// 1.5 s above gold, each rounded up to the half second.
StarTargets targetsFrom(double autopilot, double playerModel);

std::span<const TargetRow> shippedTargetRows();
// None for a level without a row.
std::optional<StarTargets> shippedStarTargets(int level);

}  // namespace content
