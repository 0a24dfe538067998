/*
 * Loads a script, checks it against a table of commands and runs its lines in order. Loading
 * checks every line before any command runs: its tokens, command name, argument count and the
 * command's own check. applyPrelude runs the set-pref lines that open the script, and run carries
 * on after them until the end, a quit or the first failure. Commands are looked up again by name
 * when run, so the table must still hold them.
 */
#include "engine/core/ScriptRunner.h"

#include <fstream>
#include <sstream>

#include "CoreScriptCommands.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace {
constexpr size_t kMaxScriptBytes = 1 << 20;
}  // namespace

namespace engine {

// Quit is tested before each frame, so a quit raised by one frame cancels the rest.
void ScriptContext::runFrames(int count) const {
    for (int i = 0; i < count && !quitRequested(); ++i) runFrame();
}

void ScriptContext::runFor(double seconds) const {
    // The condition is never true, so only the time or a quit ends the wait.
    runUntil([] { return false; }, seconds);
}

// The condition is tested before the time and before any frame: one that already holds costs no
// frame, and one met by the last frame still counts. With zero seconds no frame runs. After a quit
// the condition is asked one last time.
bool ScriptContext::runUntil(const std::function<bool()>& done, double seconds) const {
    // Rounding of summed frame times must not add a frame: 60 frames of 1/60 s make one second.
    constexpr double kTolerance = 1e-7;
    const double end = engine_.clock().realtime() + seconds;
    while (!quitRequested()) {
        if (done()) return true;
        if (engine_.clock().realtime() + kTolerance >= end) return false;
        runFrame();
    }
    return done();
}

bool ScriptContext::quitRequested() const { return engine_.quitRequested(); }

ScriptRunner::ScriptRunner() { addCoreScriptCommands(*this); }

void ScriptRunner::addCommand(ScriptCommand command) {
    // Copied first because the command is moved away below. A later command of the same name
    // replaces the earlier one.
    std::string name = command.name;
    commands_[name] = std::move(command);
}

bool ScriptRunner::load(const std::filesystem::path& file, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = file.string() + ": cannot read the script";
        return false;
    }
    // Read with a bound: a script is a page of commands, and a device or pipe may never end.
    std::string text(kMaxScriptBytes + 1, '\0');
    // Asks for one byte more than the limit, so a script of exactly the limit passes and a longer
    // one is noticed. A short file ends the read early, and gcount tells how much arrived.
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<size_t>(in.gcount()));
    if (text.size() > kMaxScriptBytes) {
        error = file.string() + ": longer than " + std::to_string(kMaxScriptBytes) + " bytes, not a script";
        return false;
    }
    return loadText(file.string(), text, error);
}

bool ScriptRunner::loadText(const std::string& name, const std::string& text, std::string& error) {
    name_ = name;
    lines_.clear();
    preludeCount_ = 0;
    bool inPrelude = true;
    std::istringstream in(text);
    std::string raw;
    // Counts blank lines too, so the numbers in errors match the file, as in "intro.txt:3: unknown
    // command 'jmp'".
    for (int number = 1; std::getline(in, raw); ++number) {
        ScriptLine line;
        line.number = number;
        auto fail = [&](const std::string& reason) {
            error = name + ":" + std::to_string(number) + ": " + reason;
            lines_.clear();
            return false;
        };
        if (auto reason = tokenizeScriptLine(raw, line)) return fail(*reason);
        // Skipped before the prelude test, so blank and comment lines do not end the prelude.
        if (line.command.empty()) continue;
        auto it = commands_.find(line.command);
        if (it == commands_.end()) return fail("unknown command '" + line.command + "'");
        const ScriptCommand& command = it->second;
        if (line.args.size() < command.minArgs || line.args.size() > command.maxArgs)
            return fail("wrong number of arguments; usage: " + command.usage);
        if (command.check)
            if (auto reason = command.check(line)) return fail(*reason);
        // Only the unbroken run at the top counts: set-pref, set-pref, another command, set-pref
        // gives a count of 2, and the last one waits for run.
        if (inPrelude && line.command == "set-pref")
            ++preludeCount_;
        else
            inPrelude = false;
        lines_.push_back(std::move(line));
    }
    return true;
}

void ScriptRunner::applyPrelude(Engine& engine) const {
    ScriptContext context(engine, [] {});
    for (size_t i = 0; i < preludeCount_; ++i) commands_.at(lines_[i].command).run(lines_[i], context);
}

// Returns 1 when a command fails and 0 otherwise, a quit included.
int ScriptRunner::run(ScriptContext& context) const {
    for (size_t i = preludeCount_; i < lines_.size(); ++i) {
        if (context.quitRequested()) return 0;
        const ScriptLine& line = lines_[i];
        const ScriptCommand& command = commands_.at(line.command);
        if (auto failure = command.run(line, context)) {
            Log::error(name_ + ":" + std::to_string(line.number) + ": " + line.command + ": " + *failure);
            return 1;
        }
        // Ends the script here, whether or not the engine reports the quit yet.
        if (line.command == "quit") return 0;
    }
    return 0;
}

}  // namespace engine
