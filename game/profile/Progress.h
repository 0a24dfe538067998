#pragma once
// The player's way through the levels, as saved: the level to play ("LevelNo", 1 to 100, 101 after
// Next on the last), how far the levels are open ("UnlockLevels": 1 to value + 1 playable) and whether
// the first drive's tutorial was shown ("Tutorial").

#include <cstdint>

namespace Progress {

// The level the driving scene plays (absent: 0).
int32_t level();
void setLevel(int32_t level);
// The next level after the saved one, held within 32 bits (Next stores it with no upper bound).
void stepToNextLevel();

// The highest level finished so far, as saved (absent: 0).
int32_t unlocked();
// A finish of `played`: the saved value rises to it, never falls (replaying an earlier level never
// locks later ones again), and stays within the hundred levels.
void unlockThrough(int32_t played);

bool tutorialSeen();
void markTutorialSeen();

}  // namespace Progress
