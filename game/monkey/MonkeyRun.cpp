#include "monkey/MonkeyRun.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>
#include <vector>

#include "vehicle/Autopilot.h"
#include "native/NativeLayer.h"
#include "vehicle/VehicleController.h"
#include "driving/Autodrive.h"
#include "driving/GameManager.h"
#include "driving/UIController.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ScriptRunner.h"
#include "engine/input/Input.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiSystem.h"
#include "preview/SceneManager2.h"
#include "profile/Coins.h"

namespace {

using engine::Vec2;

// Controls the monkey leaves alone: quitting would end the run, not test it.
bool offLimits(const std::string& name) { return name == "exitgame"; }

// A finger apart from the mouse's, so a drag never mixes with a tap.
constexpr int kTapFinger = 0;
constexpr int kDragFinger = 1;
constexpr engine::Key kDrivingKeys[] = {engine::Key::Up, engine::Key::Down, engine::Key::Left, engine::Key::Right};

class Monkey {
public:
    Monkey(engine::ScriptContext& context, uint32_t seed) : context_(context), random_(seed) {
        listener_ = engine::Log::addListener([this](bool isError, std::string_view line) {
            if (!isError) return;
            ++errorLines_;
            if (firstError_.empty()) firstError_ = std::string(line);
        });
        // Addresses (rating, more games) are noted, never handed to the desktop's browser.
        native::setAddressOpener([](std::string_view) { return true; });
    }
    ~Monkey() {
        engine::Log::removeListener(listener_);
        native::setAddressOpener({});
        for (engine::Key key : kDrivingKeys) engine::Input::injectKey(key, false);
    }
    Monkey(const Monkey&) = delete;
    Monkey& operator=(const Monkey&) = delete;

    engine::ScriptResult play(double seconds) {
        engine::Engine& engine = context_.engine();
        const double start = engine.clock().realtime();
        const int scenes = engine.scenes().sceneCount();
        // Every scene in turn, twice or more in a run and at least every minute, whatever the taps
        // reach meanwhile: the stays are at most a (2 x scenes + 1)th of the run each, so twice round
        // always fits.
        const double sceneStay = std::min(60.0, seconds / (2.0 * scenes + 1.0));
        double nextSceneChange = start;
        while (!broken_ && !context_.quitRequested() && engine.clock().realtime() - start < seconds) {
            if (engine.clock().realtime() >= nextSceneChange) {
                // The scene after the one the taps have reached, so every change is one.
                engine.scenes().load((std::max(engine.scenes().activeIndex(), 0) + 1) % scenes);
                nextSceneChange += sceneStay * uniform(0.5, 1.0);
                sceneChangeAt_ = std::min(nextSceneChange, start + seconds);
                frame();
                continue;
            }
            act();
        }
        const double ran = engine.clock().realtime() - start;
        std::printf("monkey: %llu actions, %llu frames, %d scene changes, %.1f of %.1f seconds asked\n",
                    static_cast<unsigned long long>(actions_), static_cast<unsigned long long>(frames_), sceneChanges_,
                    ran, seconds);
        std::fflush(stdout);
        // The exit control is out of every finger's reach, so a quit here is a fault, never a success.
        if (!broken_ && context_.quitRequested())
            broken_ = "the game quit after " + std::to_string(frames_) + " frames, " + std::to_string(ran) + " of " +
                      std::to_string(seconds) + " seconds asked";
        return broken_;
    }

private:
    double uniform(double low, double high) { return std::uniform_real_distribution<double>(low, high)(random_); }
    int pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random_); }

    void frame() {
        const int sceneBefore = context_.engine().scenes().activeIndex();
        context_.runFrame();
        ++frames_;
        // A scene that has just come in has not run its start callbacks yet: the time scale is still
        // the last scene's until its first frame.
        const bool sceneChanged = context_.engine().scenes().activeIndex() != sceneBefore;
        if (sceneChanged) ++sceneChanges_;
        if (broken_) return;
        if (!firstError_.empty()) {
            broken_ = "an error line went to the log: " + firstError_;
            return;
        }
        if (auto why = monkeyInvariantBroken(context_.engine(), errorLines_, !sceneChanged))
            broken_ = *why + " in " + context_.engine().scenes().activeName() + " (after " + std::to_string(actions_) +
                      " actions, frame " + std::to_string(frames_) + ")";
    }
    void frames(double seconds) {
        const double until = context_.engine().clock().realtime() + seconds;
        while (!broken_ && !context_.quitRequested() && context_.engine().clock().realtime() < until) frame();
    }

    Vec2 windowSize() const { return Vec2(engine::Input::windowSize()); }
    Vec2 randomPoint() {
        const Vec2 size = windowSize();
        return {static_cast<float>(uniform(0.0, size.x - 1.0)), static_cast<float>(uniform(0.0, size.y - 1.0))};
    }

    // The centres of the controls a finger can press now: active, interactable and not covered.
    std::vector<Vec2> reachableControls() {
        std::vector<Vec2> points;
        auto* ui = engine::ui::UiSystem::of(context_.engine());
        if (!ui) return points;
        const Vec2 size = windowSize();
        ui->layout(static_cast<int>(size.x), static_cast<int>(size.y));
        for (const auto& e : ui->elements()) {
            if (offLimits(e.object->name())) continue;
            const Vec2 centre = e.box.rect.center();
            auto* control = ui->controlAt(centre);
            if (control && &control->gameObject() == e.object && control->interactable()) points.push_back(centre);
        }
        return points;
    }

    // A finger put down here would press a control the monkey leaves alone (a press belongs to the
    // control under the finger when it goes down).
    bool offLimitsAt(Vec2 at) {
        auto* ui = engine::ui::UiSystem::of(context_.engine());
        if (!ui) return false;
        const Vec2 size = windowSize();
        ui->layout(static_cast<int>(size.x), static_cast<int>(size.y));
        auto* control = ui->controlAt(at);
        return control && offLimits(control->gameObject().name());
    }

    void tap(Vec2 at) {
        if (offLimitsAt(at)) return frame();
        engine::Input::injectTouchDown(kTapFinger, at);
        frames(uniform(0.0, 0.25));
        frame();
        engine::Input::injectTouchUp(kTapFinger, at);
        frame();
    }

    void drag() {
        const Vec2 from = randomPoint();
        const Vec2 to = from + Vec2(static_cast<float>(uniform(-500.0, 500.0)), static_cast<float>(uniform(-300.0, 300.0)));
        const double seconds = uniform(0.1, 1.0);
        const double start = context_.engine().clock().realtime();
        if (offLimitsAt(from)) return frame();
        engine::Input::injectTouchDown(kDragFinger, from);
        for (double t = 0.0; t < 1.0 && !broken_;) {
            frame();
            t = std::min(1.0, (context_.engine().clock().realtime() - start) / seconds);
            engine::Input::injectTouchMove(kDragFinger, from + (to - from) * static_cast<float>(t));
        }
        engine::Input::injectTouchUp(kDragFinger, to);
        frame();
    }

    void drive() {
        // One or two keys at once: gas and a turn, brake and a turn, or both pedals.
        const engine::Key first = kDrivingKeys[pick(4)], second = kDrivingKeys[pick(4)];
        engine::Input::injectKey(first, true);
        if (second != first) engine::Input::injectKey(second, true);
        frames(uniform(0.2, 3.0));
        engine::Input::injectKey(first, false);
        engine::Input::injectKey(second, false);
    }

    // The autopilot drives a while, so finishes, crashes and the panels after them come up too.
    void autopilot() {
        engine::World& world = context_.engine().world();
        auto* truck = world.findObjectOfType<vehicle::VehicleController>();
        auto* manager = world.findObjectOfType<GameManager>();
        auto* pilot = truck && manager && !manager->finished() ? engageOnCourse(world, *truck) : nullptr;
        if (!pilot) return frames(0.5);
        const engine::Ref<vehicle::Autopilot> still(pilot);
        // Long enough to finish a course, but never past the next change of scene (or the run's end).
        const double left = sceneChangeAt_ - context_.engine().clock().realtime();
        frames(std::clamp(left, 0.5, uniform(2.0, 40.0)));
        if (still) still->disengage();
    }

    void act() {
        ++actions_;
        const int roll = pick(100);
        if (roll < 45) {
            const std::vector<Vec2> controls = reachableControls();
            tap(controls.empty() ? randomPoint() : controls[static_cast<size_t>(pick(static_cast<int>(controls.size())))]);
        } else if (roll < 55) {
            tap(randomPoint());
        } else if (roll < 65) {
            drag();
        } else if (roll < 85) {
            drive();
        } else if (roll < 90) {
            autopilot();
        } else {
            frames(uniform(0.1, 2.0));
        }
    }

    engine::ScriptContext& context_;
    std::mt19937 random_;
    int listener_ = 0;
    int errorLines_ = 0;
    std::string firstError_;
    engine::ScriptResult broken_;
    uint64_t actions_ = 0, frames_ = 0;
    int sceneChanges_ = 0;
    double sceneChangeAt_ = 0.0;  // real time of the next change of scene the run makes
};

}  // namespace

std::optional<std::string> monkeyInvariantBroken(engine::Engine& engine, int errorLines, bool sceneStarted) {
    if (errorLines > 0) return std::string("an error line went to the log");
    if (const int64_t coins = Coins::balance(); coins < 0)
        return "the coin balance is negative (" + std::to_string(coins) + ")";
    if (auto* ui = engine.world().findObjectOfType<UIController>()) {
        int up = 0;
        for (const auto* panel : {&ui->levelComplete, &ui->levelFail, &ui->allLevelsDone})
            if (*panel && (*panel)->activeInHierarchy()) ++up;
        if (up > 1) return std::to_string(up) + " result panels are up at once";
    }
    const double scale = engine.clock().timeScale();
    if (sceneStarted && scale != 0.0 && scale != 1.0) {
        auto* preview = engine.world().findObjectOfType<SceneManager2>();
        if (!preview || !preview->BslowDown)
            return "the time scale is " + std::to_string(scale) + " outside the effects preview's slow motion";
    }
    return std::nullopt;
}

void addMonkeyScriptCommands(engine::ScriptRunner& runner) {
    runner.addCommand({"monkey", 1, 2, "monkey SECONDS [SEED]",
                       [](const engine::ScriptLine& line) -> engine::ScriptResult {
                           if (!engine::parseSeconds(line.args[0].text)) return engine::notSecondsReason(line.args[0].text);
                           if (line.args.size() > 1 && !engine::parseInt32(line.args[1].text))
                               return "'" + line.args[1].text + "' is not a whole-number seed";
                           return std::nullopt;
                       },
                       [](const engine::ScriptLine& line, engine::ScriptContext& context) {
                           const double seconds = *engine::parseSeconds(line.args[0].text);
                           const auto seed = line.args.size() > 1 ? static_cast<uint32_t>(*engine::parseInt32(line.args[1].text)) : 1u;
                           Monkey monkey(context, seed);
                           return monkey.play(seconds);
                       }});
}
