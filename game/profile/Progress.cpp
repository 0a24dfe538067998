/*
 * Keeps the level to play and the highest level finished as separate saved numbers, so changing
 * one never moves the other.
 */
#include "profile/Progress.h"

#include <algorithm>
#include <limits>

#include "engine/core/Engine.h"
#include "profile/PrefKeys.h"

namespace Progress {

int32_t level() { return engine::Prefs::getInt(PrefKeys::LevelNo); }

void setLevel(int32_t level) { engine::Prefs::setInt(PrefKeys::LevelNo, level); }

void stepToNextLevel() {
    // Widened to 64 bits before adding, because the largest 32-bit value plus one would overflow.
    const int64_t next = int64_t{level()} + 1;
    setLevel(static_cast<int32_t>(std::min<int64_t>(next, std::numeric_limits<int32_t>::max())));
}

int32_t unlocked() { return engine::Prefs::getInt(PrefKeys::UnlockLevels); }

void unlockThrough(int32_t played) {
    const int32_t saved = unlocked();
    if (saved >= PrefKeys::kLevelCount) return;
    // With 7 saved, playing 3 keeps 7 and playing 8 stores 8; playing 101 stores 100.
    engine::Prefs::setInt(PrefKeys::UnlockLevels, std::clamp(std::max(played, saved), 0, PrefKeys::kLevelCount));
}

bool tutorialSeen() { return engine::Prefs::getInt(PrefKeys::Tutorial) == 1; }

void markTutorialSeen() { engine::Prefs::setInt(PrefKeys::Tutorial, 1); }

}  // namespace Progress
