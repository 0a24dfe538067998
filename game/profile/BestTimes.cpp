/*
 * Keeps each level's fastest time and its ghost text in the saved preferences. Times are stored as
 * whole milliseconds and read back as seconds, and record() compares through secondsOf(), so a
 * missing or non-positive saved value loses to any finish.
 */
#include "profile/BestTimes.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "engine/core/Engine.h"
#include "profile/PrefKeys.h"

namespace BestTimes {

namespace {

bool kept(int level) { return level >= 1 && level <= PrefKeys::kLevelCount; }

}  // namespace

std::optional<double> secondsOf(int level) {
    if (!kept(level)) return std::nullopt;
    const int32_t millis = engine::Prefs::getInt(PrefKeys::bestTime(level), 0);
    if (millis <= 0) return std::nullopt;
    return millis / 1000.0;
}

bool record(int level, double seconds) {
    if (!kept(level)) return false;
    // Held inside a 32-bit whole number; a run of more than 23 days is kept as 23 days.
    const auto millis = static_cast<int32_t>(std::clamp(seconds * 1000.0, 1.0, 2.0e9));
    // The cast drops fractions: 34.2567 s is kept as 34256. Reading that back gives 34.256, and
    // lround recovers 34256 exactly despite floating-point error, so an equal time is no new best.
    const std::optional<double> best = secondsOf(level);
    if (best && millis >= static_cast<int32_t>(std::lround(*best * 1000.0))) return false;
    engine::Prefs::setInt(PrefKeys::bestTime(level), millis);
    return true;
}

std::string ghostOf(int level) { return kept(level) ? engine::Prefs::getString(PrefKeys::ghost(level)) : std::string(); }

void recordGhost(int level, const std::string& record) {
    if (!kept(level)) return;
    // An empty record is written only over an existing ghost, so a slower run's ghost can't
    // outlive its time.
    if (record.empty() && !engine::Prefs::hasKey(PrefKeys::ghost(level))) return;
    engine::Prefs::setString(PrefKeys::ghost(level), record);
}

std::string clockText(double seconds) {
    // Rounding to tenths comes before the split, so 59.96 s gives 600 tenths and "1:00.0", not
    // "0:60.0".
    const int tenths = static_cast<int>(std::lround(std::clamp(seconds, 0.0, 2.0e8) * 10.0));
    char text[32];
    std::snprintf(text, sizeof text, "%d:%02d.%d", tenths / 600, tenths / 10 % 60, tenths % 10);
    return text;
}

}  // namespace BestTimes
