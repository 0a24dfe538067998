#pragma once
// The automation script: one command a line, arguments separated by spaces, "double quotes" around
// an argument with spaces (a quoted argument is a text, which some commands tell from a number), and
// `#` starting a comment outside quotes.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct ScriptArg {
    std::string text;
    bool quoted = false;
};

struct ScriptLine {
    int number = 0;  // 1-based line in the file
    std::string command;
    std::vector<ScriptArg> args;
};

// Splits one line. Empty `out` for a blank or comment line. Returns the reason on a malformed line.
std::optional<std::string> tokenizeScriptLine(std::string_view line, ScriptLine& out);

// Whole-number and seconds arguments, strictly: the whole text must be the number.
std::optional<int32_t> parseInt32(std::string_view text);
std::optional<double> parseNumber(std::string_view text);
// A script's times (waits, holds, drags) run at most a day of simulated time, so every script ends.
inline constexpr double kMaxScriptSeconds = 86400.0;
// A number of seconds from 0 to kMaxScriptSeconds.
std::optional<double> parseSeconds(std::string_view text);
// Why `text` is not such a number, for a script line's error.
std::string notSecondsReason(std::string_view text);

}  // namespace engine
