#pragma once
// The fastest finish of each of the hundred levels, saved as "BestTimeN" in whole milliseconds.

#include <optional>
#include <string>

namespace BestTimes {

// The saved best of `level` in seconds, or none: never finished, a level outside 1 to 100, or a saved
// value that is not above zero.
std::optional<double> secondsOf(int level);
// Saves a finish when it beats the saved best; true when it did. A level outside 1 to 100 keeps none.
bool record(int level, double seconds);
// "0:34.2": minutes, seconds and tenths.
std::string clockText(double seconds);

}  // namespace BestTimes
