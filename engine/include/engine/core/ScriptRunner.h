#pragma once
// Runs an automation script against the engine. Every line is checked before the first frame runs,
// so a typo fails at once with its line number instead of minutes into a run. Commands come from a
// registry: the engine registers its own (wait, frames, prefs, scenes, quit), later layers add theirs
// (taps, driving, screenshots).

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Script.h"

namespace engine {

class Engine;

// What a command may do: run frames (the loop's frame, which draws and reads events when windowed)
// and reach the engine.
class ScriptContext {
public:
    ScriptContext(Engine& engine, std::function<void()> runOneFrame)
        : engine_(engine), runOneFrame_(std::move(runOneFrame)) {}

    Engine& engine() const { return engine_; }
    void runFrame() const { runOneFrame_(); }
    void runFrames(int count) const;
    // Runs frames for `seconds` of real time (they go on while the time scale is 0).
    void runFor(double seconds) const;
    // Runs frames until `done` holds (true) or `seconds` of real time pass (false).
    bool runUntil(const std::function<bool()>& done, double seconds) const;
    bool quitRequested() const;

private:
    Engine& engine_;
    std::function<void()> runOneFrame_;
};

// nullopt when the command succeeded, else why it failed (one line).
using ScriptResult = std::optional<std::string>;

struct ScriptCommand {
    std::string name;
    size_t minArgs = 0;
    size_t maxArgs = 0;
    std::string usage;  // shown when the arguments do not fit, e.g. "wait SECONDS"
    // Checks the arguments before anything runs; may be empty.
    std::function<ScriptResult(const ScriptLine&)> check;
    std::function<ScriptResult(const ScriptLine&, ScriptContext&)> run;
};

class ScriptRunner {
public:
    ScriptRunner();

    void addCommand(ScriptCommand command);
    bool hasCommand(const std::string& name) const { return commands_.count(name) != 0; }

    // Reads and checks the whole script; on failure `error` says "FILE:LINE: reason".
    bool load(const std::filesystem::path& file, std::string& error);
    bool loadText(const std::string& name, const std::string& text, std::string& error);

    // The set-pref lines at the top, before any other command: applied before the first scene loads.
    void applyPrelude(Engine& engine) const;
    // Runs the rest. Returns the exit status: 0 at the end or at quit, 1 after printing the failure.
    int run(ScriptContext& context) const;

    const std::string& scriptName() const { return name_; }

private:
    std::map<std::string, ScriptCommand> commands_;
    std::string name_;
    std::vector<ScriptLine> lines_;
    size_t preludeCount_ = 0;
};

}  // namespace engine
