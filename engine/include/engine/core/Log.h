#pragma once
// The engine log: plain lines at two levels, ordinary and error, written to stderr and, once the data
// folder is known, appended to its engine.log. Error lines carry the prefix "error: " so a reader (or a
// check) can tell them apart.
//
// The rule for the level: an error line for anything that loses the player's data or a feature (a save
// that did not happen, progress started over, a font or a sound that is missing); an ordinary line for a
// planned fallback that keeps both (a retry that worked, a transaction-less write that still saves).

#include <filesystem>
#include <functional>
#include <string_view>

namespace engine {

class Log {
public:
    static void info(std::string_view line);
    static void error(std::string_view line);

    // Appends to `file` from now on (and keeps stderr). Returns false if it cannot be opened. Files
    // opened over one another (an engine made inside another) stack: closing one goes back to the
    // newest still open, so an engine dropped inside another leaves the outer one's log written.
    static bool openFile(const std::filesystem::path& file);
    static void closeFile(const std::filesystem::path& file);
    static void setEchoToStderr(bool echo);

    // Observers of every line (tests, the script runner's checks). Returns an id for removeListener.
    using Listener = std::function<void(bool isError, std::string_view line)>;
    static int addListener(Listener listener);
    static void removeListener(int id);
};

}  // namespace engine
