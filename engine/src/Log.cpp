/*
 * Sends each log line to stderr, to the newest open file and to the registered listeners. The
 * public calls work on one shared LogState, whose mutex guards its other fields; debug, info and
 * error all end in write. There the lock is held while the line is printed and the listener list
 * copied, and the listeners are called after it is released.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

namespace {
struct LogState {
    std::mutex mutex;
    // Open log files, newest last; lines go to the newest.
    std::vector<std::pair<std::filesystem::path, std::FILE*>> files;
    bool echo = true;
    Log::Level lowest = Log::Level::Info;
    int nextListener = 1;
    std::vector<std::pair<int, Log::Listener>> listeners;
};

LogState& state() {
    // Built on first use, so code that logs while other globals are still being constructed finds
    // it ready.
    static LogState s;
    return s;
}

void write(Log::Level level, std::string_view line) {
    LogState& s = state();
    const bool isError = level == Log::Level::Error;
    std::vector<std::pair<int, Log::Listener>> listeners;
    {
        std::lock_guard lock(s.mutex);
        // The level holds back only stderr and the file: listeners get each line whatever its
        // level, without the prefix or the newline, and see debug and info alike as not an error.
        if (level >= s.lowest) {
            std::string text = isError ? "error: " : "";
            text.append(line);
            text.push_back('\n');
            if (s.echo) std::fwrite(text.data(), 1, text.size(), stderr);
            if (!s.files.empty()) {
                std::FILE* file = s.files.back().second;
                std::fwrite(text.data(), 1, text.size(), file);
                std::fflush(file);
            }
        }
        listeners = s.listeners;
    }
    // Outside the lock, so a listener may log or remove itself.
    for (auto& [id, listener] : listeners) listener(isError, line);
}
}  // namespace

void Log::debug(std::string_view line) { write(Level::Debug, line); }
void Log::info(std::string_view line) { write(Level::Info, line); }
void Log::error(std::string_view line) { write(Level::Error, line); }

void Log::setLevel(Level lowest) {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    s.lowest = lowest;
}

Log::Level Log::level() {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    return s.lowest;
}

std::optional<Log::Level> Log::parseLevel(std::string_view name) {
    if (name == "debug") return Level::Debug;
    if (name == "info") return Level::Info;
    if (name == "error") return Level::Error;
    return std::nullopt;
}

bool Log::openFile(const std::filesystem::path& file) {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    std::FILE* opened = std::fopen(file.c_str(), "a");
    if (!opened) return false;
    s.files.emplace_back(file, opened);
    return true;
}

void Log::closeFile(const std::filesystem::path& file) {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    // The search runs from the newest entry, so a path opened twice loses its latest handle first.
    auto it = std::find_if(s.files.rbegin(), s.files.rend(), [&](const auto& entry) { return entry.first == file; });
    if (it == s.files.rend()) return;
    std::fclose(it->second);
    // A reverse iterator's base is one past its element, hence the step: with files A and B and
    // the match at B, next(it).base() is B itself. Lines then go to A again.
    s.files.erase(std::next(it).base());
}

void Log::setEchoToStderr(bool echo) {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    s.echo = echo;
}

int Log::addListener(Listener listener) {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    const int id = s.nextListener++;
    s.listeners.emplace_back(id, std::move(listener));
    return id;
}

void Log::removeListener(int id) {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    std::erase_if(s.listeners, [id](const auto& entry) { return entry.first == id; });
}

}  // namespace engine
