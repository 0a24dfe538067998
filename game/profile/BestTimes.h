#pragma once
// The fastest finish of each of the hundred levels, saved as "BestTimeN" in whole milliseconds, and
// the record of that run its ghost replays ("GhostN", text the game's ghost format writes).

#include <optional>
#include <string>

namespace BestTimes {

// The saved best of `level` in seconds, or none: never finished, a level outside 1 to 100, or a saved
// value that is not above zero.
std::optional<double> secondsOf(int level);
// Saves a finish when it beats the saved best; true when it did. A level outside 1 to 100 keeps none.
bool record(int level, double seconds);
// The ghost record of `level`'s best run; empty for none (and outside 1 to 100).
std::string ghostOf(int level);
// Saves the ghost record of a new best run (empty: the best run has none). Outside 1 to 100: nothing.
void recordGhost(int level, const std::string& record);
// "0:34.2": minutes, seconds and tenths.
std::string clockText(double seconds);

}  // namespace BestTimes
