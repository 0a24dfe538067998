/*
 * Registers the basic script commands: running time forward, writing and checking preferences, and
 * checking the scene and the time scale. Each command pairs an optional check of its arguments
 * with an action that works on the engine through the context. Both return a ScriptResult, empty
 * for success and otherwise the reason for failure. The actions dereference parsed values without
 * testing them, so a check must have passed on the same line before its action runs.
 */
#include "CoreScriptCommands.h"

#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/ScriptRunner.h"

namespace engine {

namespace {
ScriptResult checkSeconds(const ScriptLine& line) {
    // Returns the reason as text, so the action can parse the same argument again and use the
    // result directly.
    if (!parseSeconds(line.args[0].text)) return notSecondsReason(line.args[0].text);
    return std::nullopt;
}

// A quoted value is a text, an unquoted one a 32-bit whole number.
ScriptResult checkPrefValue(const ScriptLine& line) {
    const ScriptArg& value = line.args[1];
    // Unquoted 12 passes as a number and quoted "12" as a text. Unquoted abc is refused, since
    // set-pref and expect-pref would otherwise dereference an empty parse result.
    if (!value.quoted && !parseInt32(value.text))
        return "'" + value.text + "' is not a 32-bit whole number (quote it to make it a text)";
    return std::nullopt;
}

// Marks where a text begins and ends in failure messages, so an empty value still shows as "".
std::string quoted(const std::string& text) { return "\"" + text + "\""; }
}  // namespace

void addCoreScriptCommands(ScriptRunner& runner) {
    runner.addCommand({"wait", 1, 1, "wait SECONDS", checkSeconds, [](const ScriptLine& line, ScriptContext& context) {
                           context.runFor(*parseSeconds(line.args[0].text));
                           return ScriptResult{};
                       }});
    runner.addCommand({"frames", 1, 1, "frames COUNT",
                       [](const ScriptLine& line) -> ScriptResult {
                           auto count = parseInt32(line.args[0].text);
                           // 0 is accepted and asks for no frames; negative counts are refused
                           // here because the action passes the number straight on.
                           if (!count || *count < 0) return "'" + line.args[0].text + "' is not a frame count";
                           return std::nullopt;
                       },
                       [](const ScriptLine& line, ScriptContext& context) {
                           context.runFrames(*parseInt32(line.args[0].text));
                           return ScriptResult{};
                       }});
    runner.addCommand({"set-pref", 2, 2, "set-pref KEY VALUE", checkPrefValue,
                       [](const ScriptLine& line, ScriptContext& context) {
                           PreferenceStore& prefs = context.engine().prefs();
                           const ScriptArg& value = line.args[1];
                           // Quoting alone picks the stored type: set-pref level 3 goes to setInt,
                           // set-pref level "3" to setString. A script must quote the value the
                           // same way in expect-pref, which chooses its getter by the same rule.
                           if (value.quoted)
                               prefs.setString(line.args[0].text, value.text);
                           else
                               prefs.setInt(line.args[0].text, *parseInt32(value.text));
                           return ScriptResult{};
                       }});
    runner.addCommand({"expect-pref", 2, 2, "expect-pref KEY VALUE", checkPrefValue,
                       [](const ScriptLine& line, ScriptContext& context) -> ScriptResult {
                           PreferenceStore& prefs = context.engine().prefs();
                           const std::string& key = line.args[0].text;
                           const ScriptArg& value = line.args[1];
                           if (value.quoted) {
                               const std::string found = prefs.getString(key);
                               if (found == value.text) return std::nullopt;
                               return key + " is " + quoted(found) + ", expected " + quoted(value.text);
                           }
                           // Compares numbers, not spellings, while the message repeats the
                           // expected value as the script wrote it. The getter returns a plain
                           // number, so this command does not report whether the key exists;
                           // expect-no-pref tests that.
                           const int32_t found = prefs.getInt(key);
                           if (found == *parseInt32(value.text)) return std::nullopt;
                           return key + " is " + std::to_string(found) + ", expected " + value.text;
                       }});
    runner.addCommand({"expect-no-pref", 1, 1, "expect-no-pref KEY", {},
                       [](const ScriptLine& line, ScriptContext& context) -> ScriptResult {
                           // Looks only at whether the key exists, so a key holding 0 or an empty
                           // text still counts as present.
                           if (!context.engine().prefs().hasKey(line.args[0].text)) return std::nullopt;
                           return line.args[0].text + " is present";
                       }});
    runner.addCommand({"expect-scene", 1, 1, "expect-scene NAME", {},
                       [](const ScriptLine& line, ScriptContext& context) -> ScriptResult {
                           // Checks the scene active at this moment and runs no frames, so a load
                           // still under way fails it; wait-scene is the one that waits.
                           const std::string& active = context.engine().scenes().activeName();
                           if (active == line.args[0].text) return std::nullopt;
                           return "the scene is " + quoted(active) + ", expected " + quoted(line.args[0].text);
                       }});
    // A scene load behind a loading bar takes as many frames as the machine needs, so a script that
    // must act at a known moment of the new scene waits for it rather than for a guessed time. Only a
    // scene activated after the command began counts (a reload or the next level included), and it
    // returns once that scene has run its first frame.
    runner.addCommand({"wait-scene", 2, 2, "wait-scene NAME SECONDS",
                       [](const ScriptLine& line) -> ScriptResult {
                           // Only the time limit is checked up front. A misspelled scene name
                           // passes here and shows up as a timeout when the command runs.
                           if (!parseSeconds(line.args[1].text)) return notSecondsReason(line.args[1].text);
                           return std::nullopt;
                       },
                       [](const ScriptLine& line, ScriptContext& context) -> ScriptResult {
                           const std::string& name = line.args[0].text;
                           const double seconds = *parseSeconds(line.args[1].text);
                           SceneManager& scenes = context.engine().scenes();
                           // Must be read before any frame runs, or a load finishing early would
                           // be counted as old. With 3 activations so far, a reload of the current
                           // scene makes 4 and satisfies the wait although the name never changed.
                           // The name is tested too, so passing through another scene on the way
                           // does not end it.
                           const int before = scenes.activations();
                           if (context.runUntil([&] { return scenes.activations() > before && scenes.activeName() == name; },
                                                seconds)) {
                               context.runFrame();
                               return std::nullopt;
                           }
                           return "no new load of " + quoted(name) + " within " + line.args[1].text + " s (the scene is " +
                                  quoted(scenes.activeName()) + ")";
                       }});
    runner.addCommand({"expect-timescale", 1, 1, "expect-timescale VALUE",
                       [](const ScriptLine& line) -> ScriptResult {
                           if (!parseNumber(line.args[0].text)) return "'" + line.args[0].text + "' is not a number";
                           return std::nullopt;
                       },
                       [](const ScriptLine& line, ScriptContext& context) -> ScriptResult {
                           const double scale = context.engine().clock().timeScale();
                           // Allows for rounding between the parsed decimal and the stored scale:
                           // 0.5000005 matches 0.5, but 0.50001 does not.
                           if (std::abs(scale - *parseNumber(line.args[0].text)) < 1e-6) return std::nullopt;
                           return "the time scale is " + std::to_string(scale) + ", expected " + line.args[0].text;
                       }});
    // Moves the wall clock as a player changing the device's clock would; negative moves it back.
    runner.addCommand({"clock-advance", 1, 1, "clock-advance SECONDS",
                       [](const ScriptLine& line) -> ScriptResult {
                           // Uses parseNumber and sets no lower limit, since a negative amount is
                           // meaningful here.
                           if (!parseNumber(line.args[0].text)) return "'" + line.args[0].text + "' is not a number of seconds";
                           return std::nullopt;
                       },
                       [](const ScriptLine& line, ScriptContext& context) {
                           context.engine().wallClock().advance(*parseNumber(line.args[0].text));
                           return ScriptResult{};
                       }});
    // The action does no work of its own and just reports success.
    runner.addCommand({"quit", 0, 0, "quit", {}, [](const ScriptLine&, ScriptContext&) { return ScriptResult{}; }});
}

}  // namespace engine
