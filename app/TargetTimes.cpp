#include "TargetTimes.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>

#include "ads/AdsMode.h"
#include "LevelDrive.h"
#include "assembly/LevelRecipes.h"
#include "courses/StarTargetTable.h"
#include "driving/GameManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace {

constexpr double kMoved = 0.25;

// The completed run's time on its clock; none when the drive did not finish.
std::optional<double> timeOf(int level, std::string_view order) {
    std::optional<double> seconds;
    driveLevelHeadless(level, order, [&seconds](engine::Engine& engine) {
        if (seconds) return;
        if (const auto* manager = engine.world().findObjectOfType<GameManager>(); manager && manager->result())
            seconds = manager->result()->seconds;
    });
    return seconds;
}

std::string row(int level, double autopilot, double player, double brisk) {
    const StarTargets targets = content::targetsFrom(autopilot, player, brisk);
    char line[112];
    std::snprintf(line, sizeof line, "{%d, %.2f, %.2f, %.2f, %.1f, %.1f},\n", level, autopilot, player, brisk,
                  targets.silver, targets.gold);
    return line;
}

// The faster of the player model's finishes at a brisker pace; its own pace's time when neither finishes.
double briskTime(int level, double ownPace) {
    double fastest = ownPace;
    for (const char* order : {"player attempts=3 pace=1.25", "player attempts=3 pace=1.5"})
        if (const std::optional<double> seconds = timeOf(level, order)) fastest = std::min(fastest, *seconds);
    return fastest;
}

const content::TargetRow* shippedRow(int level) {
    for (const content::TargetRow& r : content::shippedTargetRows())
        if (r.level == level) return &r;
    return nullptr;
}

}  // namespace

int printTargetTimes(std::ostream& out, int first, int last, bool check) {
    engine::Log::setEchoToStderr(false);
    // Adverts would only stand in the way of the drives being timed.
    ads::setMode(ads::AdsMode::Off);
    if (!check && first == 1) {
        out << "// Made by `stunthaul target-times` from the shipped courses: do not edit, make it again.\n"
               "// {level, autopilot s, player model s, brisk player model s, silver s, gold s}\n";
    }
    int faults = 0;
    for (int level = first; level <= last; ++level) {
        if (courseKind(level) == CourseKind::None) continue;
        const std::optional<double> autopilot = timeOf(level, "");
        const std::optional<double> player = timeOf(level, "player attempts=3");
        if (!autopilot || !player) {
            ++faults;
            out << "level " << level << ": " << (autopilot ? "the player model" : "the autopilot") << " did not finish\n";
            continue;
        }
        const double brisk = briskTime(level, *player);
        if (!check) {
            out << row(level, *autopilot, *player, brisk) << std::flush;
            continue;
        }
        const content::TargetRow* shipped = shippedRow(level);
        if (!shipped) {
            ++faults;
            out << "level " << level << ": no row in star_targets.inc; now " << row(level, *autopilot, *player, brisk);
            continue;
        }
        const StarTargets rule = content::targetsFrom(shipped->autopilot, shipped->playerModel, shipped->briskPlayer);
        const bool moved = std::abs(shipped->autopilot - *autopilot) > kMoved ||
                           std::abs(shipped->playerModel - *player) > kMoved || std::abs(shipped->briskPlayer - brisk) > kMoved;
        const bool offRule = rule.silver != shipped->silver || rule.gold != shipped->gold;
        if (moved || offRule) {
            ++faults;
            out << "level " << level << ": " << (offRule ? "targets off the rule" : "times moved") << "; shipped {"
                << shipped->autopilot << ", " << shipped->playerModel << ", " << shipped->briskPlayer << "}, now "
                << row(level, *autopilot, *player, brisk);
        }
    }
    if (check && faults) out << faults << " levels differ: make content/courses/star_targets.inc again (README)\n";
    return faults == 0 ? 0 : 1;
}
