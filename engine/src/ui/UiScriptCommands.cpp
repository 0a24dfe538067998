/*
 * Registers script commands that press UI controls, list them, check what the UI shows and dump
 * the scene. A press lays out the UI, looks the control up by name, makes sure a touch at its
 * centre would meet it, then injects a touch down and a touch up with a frame run after each, and
 * confirms the click from the UI system's own record. Throughout, an empty result means success
 * and a string is the reason for failure. The argument checks see the script line alone, and the
 * actions rely on them having passed.
 */
#include "engine/ui/UiScriptCommands.h"

#include <cstdio>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/SceneDump.h"
#include "engine/core/ScriptRunner.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiSystem.h"

namespace engine {

namespace {

using ui::Selectable;
using ui::UiSystem;

// The finger scripts press with: the mouse's, as a desktop click would.
constexpr int kScriptFinger = 0;

std::string quoted(const std::string& text) { return "\"" + text + "\""; }

// Rounds to whole pixels, so a width of 10.6 reads as 11. A text too long for the buffer is cut
// short by snprintf, not written past its end.
std::string describe(const ui::UiRect& r) {
    char buffer[96];
    std::snprintf(buffer, sizeof buffer, "(%.0f, %.0f, %.0f x %.0f)", r.x, r.y, r.width, r.height);
    return buffer;
}

ScriptResult notEmpty(const ScriptLine& line) {
    for (const ScriptArg& arg : line.args)
        if (arg.text.empty()) return std::string("an empty name");
    return std::nullopt;
}

// Lays out for the window input uses, so the rectangles are the ones a finger would meet.
UiSystem* laidOutUi(Engine& engine) {
    // Null when the engine has no UiSystem; both callers test for that before using it.
    UiSystem* ui = UiSystem::of(engine);
    if (ui) {
        const glm::ivec2 size = Input::windowSize();
        ui->layout(size.x, size.y);
    }
    return ui;
}

// Why no active object of that name answers, for a failure line.
std::string whyNoControl(const World& world, const std::string& name) {
    // Names need not be unique, so the walk goes through all live objects: one active object of
    // the name is enough to rule out the "not active" answer, even if others of that name are
    // inactive.
    bool exists = false, active = false;
    for (const GameObject* o : world.liveObjects())
        if (o->name() == name) {
            exists = true;
            active = active || o->activeInHierarchy();
        }
    if (!exists) return "no object named " + quoted(name);
    if (!active) return quoted(name) + " is not active";
    return quoted(name) + " is not a control on a canvas (no Button or Toggle)";
}

// What findTapTarget hands to tapNow. The pointer is meant for use before the next frame runs,
// since a frame may destroy the control; the point is in window pixels.
struct TapTarget {
    Selectable* control = nullptr;
    Vec2 point{0.0f};
};

// The control `tap NAME` presses, or why there is none.
ScriptResult findTapTarget(Engine& engine, const std::string& name, bool wantToggle, TapTarget& out) {
    if (!InputSystem::of(engine)) return std::string("no input system runs (add an InputSystem to the engine)");
    UiSystem* ui = laidOutUi(engine);
    if (!ui) return std::string("no UI system runs (add a ui::UiSystem to the engine)");

    // These two pick the failure message. For `toggle` on a name that belongs to a plain Button,
    // found becomes true and foundKind stays false, which gives "is not a toggle".
    bool found = false, foundKind = false;
    const auto& elements = ui->elements();
    // Goes from the last element to the first and stops at the first interactable match, so a
    // control that is not interactable is passed over if another of the same name can be pressed.
    // The test of out.control ends this loop after the inner break.
    for (auto e = elements.rbegin(); e != elements.rend() && !out.control; ++e) {
        if (e->object->name() != name) continue;
        for (const auto& c : e->object->components()) {
            auto* control = dynamic_cast<Selectable*>(c.get());
            // A disabled control counts as absent, so it does not set found.
            if (!control || !control->enabled()) continue;
            found = true;
            if (wantToggle && !dynamic_cast<ui::Toggle*>(control)) continue;
            foundKind = true;
            if (control->interactable()) {
                out.control = control;
                out.point = e->box.rect.center();
                break;
            }
        }
    }
    if (!found) return whyNoControl(engine.world(), name);
    if (!foundKind) return quoted(name) + " is not a toggle";
    if (!out.control) return quoted(name) + " is not interactable";

    const Vec2 window = ui->layoutWindowSize();
    // The rectangle serves the off-screen message alone; without a RectTransform it shrinks to the
    // point itself.
    const ui::UiRect rect = out.control->getComponent<ui::RectTransform>()
                                ? out.control->getComponent<ui::RectTransform>()->rect()
                                : ui::UiRect{out.point.x, out.point.y, 0.0f, 0.0f};
    // The left and top edges belong to the window, the right and bottom ones do not: in a window
    // 1280 wide, x = 1279.5 is inside and x = 1280 is off screen.
    if (out.point.x < 0.0f || out.point.y < 0.0f || out.point.x >= window.x || out.point.y >= window.y)
        return quoted(name) + " is off screen at " + describe(rect);
    // Asking the UI system what lies at the point before any touch is sent lets the failure name
    // the covering object, and keeps the tap from pressing some other control.
    if (ui->controlAt(out.point) == out.control) return std::nullopt;
    if (ui::Graphic* cover = ui->raycast(out.point))
        return quoted(name) + " is covered by " + quoted(objectPath(cover->gameObject())) + " at its centre";
    return quoted(name) + " has no raycast target at its centre (give it an image)";
}

// Needs a target that findTapTarget has accepted: that also guarantees the UiSystem used here
// without a null test.
ScriptResult tapNow(ScriptContext& context, const TapTarget& target, const std::string& name) {
    Engine& engine = context.engine();
    UiSystem* ui = UiSystem::of(engine);
    const uint64_t clicksBefore = ui->clickCount();
    // Taken before the touch because the click's handlers run inside the frames below and may
    // destroy the control; afterwards the id is compared and the pointer is not read again.
    const ObjectId control = target.control->id();
    Input::injectTouchDown(kScriptFinger, target.point);
    // The finger must be down for a frame of its own, so that the press and the release are seen
    // one after the other.
    context.runFrame();
    Input::injectTouchUp(kScriptFinger, target.point);
    context.runFrame();
    // Both tests are needed: the count alone would accept a click on another control, and the last
    // id alone would accept an earlier click on this one. With 5 clicks before, the count must
    // reach at least 6.
    if (ui->clickCount() > clicksBefore && ui->lastClicked() == control) return std::nullopt;
    return "the tap on " + quoted(name) + " did not reach it (is the UiSystem added after the InputSystem?)";
}

// Why the first active image of that name is not filled `lowest` to `highest`, if it is not.
ScriptResult expectFill(World& world, const std::string& name, double lowest, double highest) {
    for (ui::UiImage* image : world.findObjectsOfType<ui::UiImage>()) {
        // The first enabled image of the name decides; later ones of that name are not looked at.
        if (image->gameObject().name() != name || !image->enabled()) continue;
        const double fill = image->fillAmount();
        // Both limits are included, so a fill of 0.5 passes for 0.5 to 0.5.
        if (fill >= lowest && fill <= highest) return std::nullopt;
        char buffer[128];
        std::snprintf(buffer, sizeof buffer, " is filled %.4f, not %g to %g", fill, lowest, highest);
        return quoted(name) + buffer;
    }
    return "no active image named " + quoted(name);
}

// A missing UI system is printed, not returned, so list-controls does not fail a script over it.
void printControls(Engine& engine) {
    UiSystem* ui = laidOutUi(engine);
    if (!ui) {
        std::printf("no UI system runs\n");
        return;
    }
    const auto& elements = ui->elements();
    // The same order as in findTapTarget, so where several controls share a name, the first one
    // listed as interactable is the one `tap` would try.
    for (auto e = elements.rbegin(); e != elements.rend(); ++e)
        for (const auto& c : e->object->components())
            if (auto* control = dynamic_cast<Selectable*>(c.get()); control && control->enabled()) {
                std::string line = quoted(e->object->name()) + " " + std::string(control->typeName()) +
                                   (control->interactable() ? " interactable " : " not-interactable ") +
                                   describe(e->box.rect);
                if (auto* toggle = dynamic_cast<ui::Toggle*>(control)) line += toggle->isOn() ? " on" : " off";
                std::printf("%s\n", line.c_str());
            }
    // Output to a pipe or a file is usually held in a buffer; flushing makes the list appear
    // before whatever the script does next.
    std::fflush(stdout);
}

}  // namespace

// Takes a control of either kind. When the search fails, its reason is returned before any touch
// is injected and no frame is run.
std::optional<std::string> tapControl(ScriptContext& context, const std::string& name) {
    TapTarget target;
    if (auto why = findTapTarget(context.engine(), name, false, target)) return why;
    return tapNow(context, target, name);
}

// The lambdas capture nothing and get the line and the context as arguments, so they hold no
// engine state that could go stale between registering and running.
void addUiScriptCommands(ScriptRunner& runner) {
    runner.addCommand({"tap", 1, 1, "tap NAME", notEmpty, [](const ScriptLine& line, ScriptContext& context) {
                           return tapControl(context, line.args[0].text);
                       }});
    runner.addCommand({"toggle", 1, 1, "toggle NAME", notEmpty,
                       [](const ScriptLine& line, ScriptContext& context) -> ScriptResult {
                           const std::string& name = line.args[0].text;
                           TapTarget target;
                           if (auto why = findTapTarget(context.engine(), name, true, target)) return why;
                           // The cast cannot give null here, as the search was told to accept
                           // toggles alone. The Ref is for afterwards: the tap runs two frames, in
                           // which the toggle may be destroyed.
                           const Ref<ui::Toggle> toggle(dynamic_cast<ui::Toggle*>(target.control));
                           const bool before = toggle->isOn();
                           if (auto why = tapNow(context, target, name)) return why;
                           // A click that arrived does not prove a change of state, so the state
                           // is compared with the one before the tap. A toggle that is gone by now
                           // counts as not flipped.
                           if (toggle && toggle->isOn() != before) return std::nullopt;
                           return quoted(name) + " did not flip";
                       }});
    runner.addCommand({"list-controls", 0, 0, "list-controls", {}, [](const ScriptLine&, ScriptContext& context) {
                           printControls(context.engine());
                           return ScriptResult{};
                       }});
    runner.addCommand({"expect-active", 1, 1, "expect-active NAME", notEmpty,
                       [](const ScriptLine& line, ScriptContext& context) -> ScriptResult {
                           const std::string& name = line.args[0].text;
                           World& world = context.engine().world();
                           // The answer is settled here; the walk over live objects that follows
                           // just tells an inactive object from a missing one for the message.
                           if (world.find(name)) return std::nullopt;
                           for (const GameObject* o : world.liveObjects())
                               if (o->name() == name) return quoted(objectPath(*o)) + " is not active";
                           return "no object named " + quoted(name);
                       }});
    runner.addCommand({"expect-inactive", 1, 1, "expect-inactive NAME", notEmpty,
                       [](const ScriptLine& line, ScriptContext& context) -> ScriptResult {
                           const std::string& name = line.args[0].text;
                           World& world = context.engine().world();
                           // One active object of the name is enough to fail, even if others of
                           // that name are inactive.
                           if (GameObject* active = world.find(name))
                               return quoted(objectPath(*active)) + " is active";
                           // A name that no object has is a failure too, so a misspelt name cannot
                           // pass as inactive.
                           for (const GameObject* o : world.liveObjects())
                               if (o->name() == name) return std::nullopt;
                           return "no object named " + quoted(name);
                       }});
    runner.addCommand({"expect-text", 2, 2, "expect-text NAME TEXT",
                       [](const ScriptLine& line) -> ScriptResult {
                           // Just the name has to be filled in, which is why notEmpty is not used:
                           // an empty TEXT is a fair way to expect a blank label.
                           if (line.args[0].text.empty()) return std::string("an empty name");
                           return std::nullopt;
                       },
                       [](const ScriptLine& line, ScriptContext& context) -> ScriptResult {
                           const std::string& name = line.args[0].text;
                           for (ui::Text* text : context.engine().world().findObjectsOfType<ui::Text>()) {
                               if (text->gameObject().name() != name || !text->enabled()) continue;
                               // The whole text must match exactly, case and spaces included, and
                               // the first enabled text of the name decides.
                               if (text->text() == line.args[1].text) return std::nullopt;
                               return quoted(name) + " reads " + quoted(text->text()) + ", expected " +
                                      quoted(line.args[1].text);
                           }
                           return "no active text named " + quoted(name);
                       }});
    runner.addCommand({"expect-fill", 3, 3, "expect-fill NAME LOWEST HIGHEST",
                       [](const ScriptLine& line) -> ScriptResult {
                           if (line.args[0].text.empty()) return std::string("an empty name");
                           // Starts at 1 to skip the name. The range test is written as a negation
                           // so that a NaN, for which both comparisons are false, is refused along
                           // with 1.2 or a word.
                           for (size_t i = 1; i < 3; ++i)
                               if (const auto share = parseNumber(line.args[i].text); !share || !(*share >= 0.0 && *share <= 1.0))
                                   return "'" + line.args[i].text + "' is not a share from 0 to 1";
                           return std::nullopt;
                       },
                       [](const ScriptLine& line, ScriptContext& context) {
                           // The parsed numbers are dereferenced without a test because the check
                           // above has parsed the same two strings; loosening that check would
                           // make this unsound.
                           return expectFill(context.engine().world(), line.args[0].text,
                                             *parseNumber(line.args[1].text), *parseNumber(line.args[2].text));
                       }});
    runner.addCommand({"dump-scene", 1, 1, "dump-scene FILE",
                       [](const ScriptLine& line) -> ScriptResult {
                           if (line.args[0].text.empty()) return std::string("an empty file name");
                           return std::nullopt;
                       },
                       [](const ScriptLine& line, ScriptContext& context) -> ScriptResult {
                           std::string error;
                           const std::string& file = line.args[0].text;
                           // Tested before anything is written, so a dump cannot replace the
                           // player's saved data.
                           if (context.engine().prefs().ownsFile(file)) return file + " is the saved game's own file";
                           if (writeSceneDump(context.engine().world(), file, error)) return std::nullopt;
                           return error;
                       }});
}

}  // namespace engine
