/*
 * Splits a script line into a command with arguments and turns argument text into numbers. The
 * tokenizer returns a reason on failure and nothing on success; the parse functions are the other
 * way round, where nothing means the text was refused.
 */
#include "engine/core/Script.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace engine {

// A blank or comment line succeeds with an empty command, so callers must test for that. The line
// say "a \"b\"" 3 # note gives the command say with the arguments a "b" and 3.
std::optional<std::string> tokenizeScriptLine(std::string_view line, ScriptLine& out) {
    out.command.clear();
    out.args.clear();
    std::vector<ScriptArg> tokens;
    size_t i = 0;
    while (i < line.size()) {
        const char c = line[i];
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
            continue;
        }
        // A hash starts a comment only where a token could start: a#b stays one argument.
        if (c == '#') break;
        ScriptArg token;
        if (c == '"') {
            // Marked even when the text is empty, so "" still counts as an argument.
            token.quoted = true;
            ++i;
            bool closed = false;
            while (i < line.size()) {
                const char q = line[i++];
                // Only a quote or a backslash can be escaped; before other characters the
                // backslash is kept as text.
                if (q == '\\' && i < line.size() && (line[i] == '"' || line[i] == '\\')) {
                    token.text.push_back(line[i++]);
                } else if (q == '"') {
                    closed = true;
                    break;
                } else {
                    token.text.push_back(q);
                }
            }
            if (!closed) return "a quoted argument is not closed";
            if (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r' && line[i] != '#')
                return "a quoted argument must be followed by a space";
        } else {
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') {
                if (line[i] == '"') return "a quote inside an argument; quote the whole argument";
                token.text.push_back(line[i++]);
            }
        }
        tokens.push_back(std::move(token));
    }
    if (tokens.empty()) return std::nullopt;
    if (tokens.front().quoted) return "a command name cannot be quoted";
    out.command = std::move(tokens.front().text);
    out.args.assign(std::make_move_iterator(tokens.begin() + 1), std::make_move_iterator(tokens.end()));
    return std::nullopt;
}

std::optional<int32_t> parseInt32(std::string_view text) {
    int32_t value = 0;
    const char* first = text.data();
    const char* last = first + text.size();
    // from_chars takes a minus sign but no plus sign, so +7 needs this step.
    if (!text.empty() && *first == '+') ++first;
    auto [end, ec] = std::from_chars(first, last, value);
    // Refuses overflow such as 2147483648, trailing text such as 12x, and a lone sign.
    if (ec != std::errc() || end != last || first == last) return std::nullopt;
    return value;
}

std::optional<double> parseNumber(std::string_view text) {
    // strtod wants a terminated string; from_chars for doubles is missing from this standard library.
    const std::string copy(text);
    // strtod would skip leading blanks without a word, so they are refused first.
    if (copy.empty() || std::isspace(static_cast<unsigned char>(copy.front()))) return std::nullopt;
    char* end = nullptr;
    const double value = std::strtod(copy.c_str(), &end);
    // Every character must be used up, and inf, nan or an overflowing 1e999 is refused as not
    // finite.
    if (end != copy.c_str() + copy.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::optional<double> parseSeconds(std::string_view text) {
    auto value = parseNumber(text);
    if (!value || *value < 0.0 || *value > kMaxScriptSeconds) return std::nullopt;
    return value;
}

std::string notSecondsReason(std::string_view text) {
    return "'" + std::string(text) + "' is not a number of seconds from 0 to " +
           std::to_string(static_cast<int>(kMaxScriptSeconds));
}

}  // namespace engine
