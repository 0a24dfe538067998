#include "engine/input/InputScriptCommands.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/ScriptRunner.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"

namespace engine {

namespace {

constexpr double kDefaultDragSeconds = 0.5;

struct HoldName {
    const char* name;
    Key key;
};
constexpr HoldName kHoldNames[] = {{"gas", Key::Up}, {"brake", Key::Down}, {"left", Key::Left}, {"right", Key::Right}};

const HoldName* holdNamed(const std::string& name) {
    for (const HoldName& h : kHoldNames)
        if (name == h.name) return &h;
    return nullptr;
}

// The keys of a hold: one name, or several joined by '+' ("gas+left"), held together. Empty when a
// name is not one of them.
std::vector<Key> heldKeys(const std::string& names) {
    std::vector<Key> keys;
    for (size_t from = 0;;) {
        const size_t plus = names.find('+', from);
        const HoldName* hold = holdNamed(names.substr(from, plus == std::string::npos ? std::string::npos : plus - from));
        if (!hold) return {};
        keys.push_back(hold->key);
        if (plus == std::string::npos) return keys;
        from = plus + 1;
    }
}

ScriptResult notSeconds(const std::string& text) { return notSecondsReason(text); }

ScriptResult checkDrag(const ScriptLine& line) {
    for (size_t i = 0; i < 2; ++i)
        if (!parseNumber(line.args[i].text)) return "'" + line.args[i].text + "' is not a number of pixels";
    if (line.args.size() == 3 && !parseSeconds(line.args[2].text)) return notSeconds(line.args[2].text);
    return std::nullopt;
}

ScriptResult checkHold(const ScriptLine& line) {
    if (heldKeys(line.args[0].text).empty())
        return "'" + line.args[0].text + "' is not one of gas, brake, left, right (or several joined by +)";
    if (!parseSeconds(line.args[1].text)) return notSeconds(line.args[1].text);
    return std::nullopt;
}

ScriptResult needsInput(ScriptContext& context) {
    if (InputSystem::of(context.engine())) return std::nullopt;
    return "the engine has no input system";
}

// Each frame the touch goes where the real time of that frame puts it, so the drag covers the same path
// at any frame rate; the last moving frame reaches the full offset, the next one releases.
ScriptResult runDrag(const ScriptLine& line, ScriptContext& context) {
    if (auto missing = needsInput(context)) return missing;
    // Summed frame times must not add a frame through rounding.
    constexpr double kTolerance = 1e-7;
    const Vec2 offset(static_cast<float>(*parseNumber(line.args[0].text)),
                      static_cast<float>(*parseNumber(line.args[1].text)));
    const double seconds = line.args.size() == 3 ? *parseSeconds(line.args[2].text) : kDefaultDragSeconds;
    const Clock& clock = context.engine().clock();
    const Vec2 centre = Vec2(Input::windowSize()) * 0.5f;
    Input::injectTouchDown(0, centre);
    context.runFrame();
    const double start = clock.realtime();
    double progress = 0.0;
    while (progress < 1.0 && !context.quitRequested()) {
        // The next frame comes about one frame's time after this one.
        const double next = clock.realtime() + clock.unscaledDeltaTime() - start;
        progress = next + kTolerance >= seconds ? 1.0 : next / seconds;
        Input::injectTouchMove(0, centre + offset * static_cast<float>(progress));
        context.runFrame();
    }
    Input::injectTouchUp(0, centre + offset);
    context.runFrame();
    return std::nullopt;
}

ScriptResult runHold(const ScriptLine& line, ScriptContext& context) {
    if (auto missing = needsInput(context)) return missing;
    const std::vector<Key> keys = heldKeys(line.args[0].text);
    for (Key key : keys) Input::injectKey(key, true);
    context.runFor(*parseSeconds(line.args[1].text));
    for (Key key : keys) Input::injectKey(key, false);
    // The release is seen within the command, so the next line starts with the key up.
    context.runFrame();
    return std::nullopt;
}

// One press of the back key (a phone's back key arrives as Escape), released on the next frame.
ScriptResult runBack(const ScriptLine&, ScriptContext& context) {
    if (auto missing = needsInput(context)) return missing;
    Input::injectKey(Key::Escape, true);
    context.runFrame();
    Input::injectKey(Key::Escape, false);
    context.runFrame();
    return std::nullopt;
}

}  // namespace

void addInputScriptCommands(ScriptRunner& runner) {
    runner.addCommand({"drag", 2, 3, "drag DX DY [SECONDS]", checkDrag, runDrag});
    runner.addCommand({"hold", 2, 2, "hold gas|brake|left|right[+...] SECONDS", checkHold, runHold});
    runner.addCommand({"back", 0, 0, "back", {}, runBack});
}

}  // namespace engine
