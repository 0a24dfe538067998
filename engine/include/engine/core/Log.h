#pragma once
// The engine log: plain lines at three levels, debug, ordinary and error, written to stderr and, once
// the data folder is known, appended to its engine.log. Error lines carry the prefix "error: " so a
// reader (or a check) can tell them apart. Lines below the chosen level (`setLevel`, the command line's
// `--log`; ordinary unless set) are written nowhere, so a normal start prints nothing; listeners get
// every line whatever the level.
//
// The rule for the level: an error line for anything that loses the player's data or a feature (a save
// that did not happen, progress started over, a font or a sound that is missing); an ordinary line for a
// planned fallback that keeps both (a retry that worked, a transaction-less write that still saves) or
// an answer to what a run asked for (a screenshot saved); a debug line for what only a developer
// follows (each contact, each balance read, the window and audio set up).

#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>

namespace engine {

class Log {
public:
    enum class Level { Debug, Info, Error };

    static void debug(std::string_view line);
    static void info(std::string_view line);
    static void error(std::string_view line);

    // Appends to `file` from now on (and keeps stderr). Returns false if it cannot be opened. Files
    // opened over one another (an engine made inside another) stack: closing one goes back to the
    // newest still open, so an engine dropped inside another leaves the outer one's log written.
    static bool openFile(const std::filesystem::path& file);
    static void closeFile(const std::filesystem::path& file);
    static void setEchoToStderr(bool echo);
    // Lines below `lowest` are dropped from stderr and the file (Info unless set).
    static void setLevel(Level lowest);
    static Level level();
    // "debug", "info" or "error"; anything else: no value.
    static std::optional<Level> parseLevel(std::string_view name);

    // Observers of every line (tests, the script runner's checks). Returns an id for removeListener.
    using Listener = std::function<void(bool isError, std::string_view line)>;
    static int addListener(Listener listener);
    static void removeListener(int id);
};

}  // namespace engine
