// Start-up and wiring: the command line, the engine, the game's scenes, the loop.

#include <CLI/CLI.hpp>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>

#include "ads/AdsMode.h"
#include "AutoDetail.h"
#include "ads/InterstitialPacing.h"
#include "ads/PlacementRules.h"
#include "CommitKill.h"
#include "CourseCommand.h"
#include "IconCommand.h"
#include "CourseReport.h"
#include "TargetTimes.h"
#include "Demo.h"
#include "native/NativeLayer.h"
#include "PrefsCommand.h"
#include "Scenes.h"
#include "driving/CameraScriptCommands.h"
#include "driving/DrivingScriptCommands.h"
#include "driving/HazardContactCommands.h"
#include "assembly/LevelRecipes.h"
#include "driving/TruckScriptCommands.h"
#include "monkey/MonkeyRun.h"
#include "audio/Clips.h"
#include "menu/MenuScene.h"
#include "trucks/TruckModel.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/HeadlessLoop.h"
#include "engine/core/Log.h"
#include "engine/core/Script.h"
#include "engine/core/ScriptRunner.h"
#include "engine/core/WallClock.h"
#include "engine/input/Input.h"
#include "engine/input/InputScriptCommands.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/platform/Application.h"
#include "engine/platform/OffscreenGraphics.h"
#include "engine/render/Screenshot.h"
#include "engine/ui/UiScriptCommands.h"
#include "engine/ui/UiSystem.h"
#include "profile/GraphicsSettings.h"
#include "profile/Progress.h"
#include "profile/SaveNotice.h"

namespace {

struct Options {
    bool headless = false;
    std::string dataDir;
    std::string scene;
    std::string script;
    double fixedDt = 1.0 / 60.0;
    std::string ads = "fill";
    std::string adCap;  // seconds between interstitials, "off", or empty for the service's own cap
    std::string adRules;  // where interstitials may show: "default", "open" or a list; empty: default
    std::optional<int> level;  // stored as "LevelNo" before the driving scene opens
    std::string clock;  // a local instant "YYYY-MM-DDTHH:MM:SS", or empty for the device's clock
    glm::ivec2 size{1280, 720};  // the window, or the offscreen frame, in pixels
    std::string log = "info";    // the lowest level of line written: debug, info or error
};

// "WIDTHxHEIGHT", each 64 to 8192 pixels.
std::optional<glm::ivec2> parseSize(const std::string& text) {
    const auto x = text.find('x');
    if (x == std::string::npos) return std::nullopt;
    const auto width = engine::parseInt32(std::string_view(text).substr(0, x));
    const auto height = engine::parseInt32(std::string_view(text).substr(x + 1));
    const auto inRange = [](const std::optional<int32_t>& v) { return v && *v >= 64 && *v <= 8192; };
    if (!inRange(width) || !inRange(height)) return std::nullopt;
    return glm::ivec2(*width, *height);
}

// The levels a tool subcommand drives: FIRST and LAST, 1 to 100 unless given, FIRST alone that level.
struct LevelRange {
    int first = 1;
    int last = kLastLevel;

    void addTo(CLI::App& command) {
        command.add_option("FIRST", first, "First level (default 1)")->check(CLI::Range(1, kLastLevel));
        command.add_option("LAST", last, "Last level (default 100, or FIRST when only FIRST is given)")
            ->check(CLI::Range(1, kLastLevel));
    }
    // False when the range runs backwards.
    bool settle(const CLI::App& command) {
        if (command.count("FIRST") && !command.count("LAST")) last = first;
        return first <= last;
    }
};

// How long the game runs headless when no script says otherwise (simulated seconds).
constexpr double kHeadlessRunSeconds = 5.0;

int fail(const std::string& message) {
    std::fprintf(stderr, "stunthaul: %s\n", message.c_str());
    return 1;
}

std::optional<int> sceneIndex(const engine::SceneManager& scenes, const std::string& scene) {
    if (scene.empty()) return 0;
    if (auto index = scenes.indexOf(scene)) return index;
    if (auto number = engine::parseInt32(scene); number && *number >= 0 && *number < scenes.sceneCount())
        return *number;
    return std::nullopt;
}

int runGame(const Options& options) {
    engine::Log::setLevel(*engine::Log::parseLevel(options.log));
    // The window comes first: a windowed engine runs on the real clock, a headless one on a fixed step.
    engine::Application window;
    bool windowed = false;
    if (!options.headless) {
        std::string why;
        engine::WindowConfig windowConfig;
        windowConfig.width = options.size.x;
        windowConfig.height = options.size.y;
        windowed = window.open(windowConfig, why);
        if (!windowed && !engine::kHeadlessLoopRuns) return fail("no window to play in (" + why + ")");
        if (!windowed) std::printf("stunthaul: no display to open a window on (%s); running headless\n", why.c_str());
    }
    if (!windowed && !engine::kHeadlessLoopRuns) return fail("--headless: this build plays in a window only");
    // Headless runs draw only for a screenshot, on an offscreen context made at the first one.
    engine::OffscreenGraphics offscreen(options.size.x, options.size.y);
    engine::FrameSource& frames = windowed ? static_cast<engine::FrameSource&>(window) : offscreen;

    engine::ScriptRunner script;
    engine::addInputScriptCommands(script);
    engine::addUiScriptCommands(script);
    addDrivingScriptCommands(script);
    addTruckScriptCommands(script);
    addCameraScriptCommands(script);
    addHazardContactCommands(script);
    addMonkeyScriptCommands(script);
    engine::addRenderScriptCommands(script, frames);
    std::string error;
    if (!options.script.empty() && !script.load(options.script, error)) return fail(error);
    std::filesystem::path dataDir = options.dataDir.empty() ? engine::defaultDataDir() : std::filesystem::path(options.dataDir);
    // Headless with nothing to do: the demo plays a level, on saved state of its own.
    const bool demo = !windowed && options.script.empty() && options.scene.empty() && !options.level;
    if (demo) {
        dataDir = demoDataDir(dataDir);
        script.loadText("demo", demoScript(dataDir / "demo.png"), error);
    }

    // Declared before the engine so that it outlives the engine's components.
    engine::AudioSystem audio;
    engine::EngineConfig config;
    config.dataDir = dataDir;
    if (!windowed) config.clockSource = std::make_unique<engine::FixedStepClockSource>(options.fixedDt);
    engine::Engine engine(std::move(config));
    stopBeforeCommitWhenAsked(engine.prefs());
    if (!options.clock.empty()) engine.wallClock().setStart(*engine::parseLocalTime(options.clock));
    // Input samples first in each frame, then the UI routes what it sampled.
    engine::InputSystem input(engine);
    // Headless, the UI lays out and takes taps for a screen of the size asked (a window reports its own).
    if (!windowed) engine::Input::setWindowSize(options.size.x, options.size.y);
    engine::PhysicsSystem physics(engine);
    engine::ui::UiSystem ui(engine);
    if (windowed) audio.openInBackground();
    // Sound is made only for a run that can be heard, and only once its first frame is shown.
    content::audio::setSoundHeard(windowed);
    // A headless run has nobody to show a page to: the outside addresses it opens are only logged.
    if (!windowed) native::setAddressOpener([](std::string_view) { return true; });
    engine.addSystem(audio);
    content::registerScenes(engine.scenes());
    SaveNotice::install(engine.world());
    // Read by the advertising service when it is made and when it starts, so before the first scene.
    ads::setMode(*ads::parseMode(options.ads));
    if (!options.adCap.empty()) ads::setInterstitialCap(*ads::parseInterstitialCap(options.adCap));
    if (!options.adRules.empty()) ads::setPlacementRules(*ads::parsePlacementRules(options.adRules));

    if (options.level) Progress::setLevel(*options.level);
    const bool driving = demo || options.level;
    const auto start = driving ? engine.scenes().indexOf(content::DrivingScene) : sceneIndex(engine.scenes(), options.scene);
    if (!start) return fail("no scene '" + options.scene + "'");
    // Headless, only what the first scene shows is made ahead: a level never shows the menu's pictures.
    if (!windowed && *start == *engine.scenes().indexOf(content::DrivingScene)) content::startMakingTruckModels();
    else if (!windowed) content::startMakingMenuArt();
    frames.setUiLayer(&ui);

    // The script's set-pref lines at its top set up the saved state the first scene reads.
    const bool scripted = demo || !options.script.empty();
    if (scripted) script.applyPrelude(engine);
    // The detail chosen in the settings is drawn from the next scene on (a level, or the menu again).
    const auto applyDetail = [&engine, &frames] {
        frames.setResolutionScale(GraphicsSettings::resolutionScale(engine.prefs()));
    };
    applyDetail();
    engine.scenes().setSceneLoadedListener([applyDetail](const std::string&, int) { applyDetail(); });
    // Left to the game, the detail steps down in a level whose frames come too slowly.
    AutoDetail autoDetail(window, std::string(content::DrivingScene));
    if (windowed) engine.addSystem(autoDetail);
    engine.scenes().loadNow(*start);
    const engine::ScriptRunner* steps = scripted ? &script : nullptr;
    DemoNarrator narrator(engine);
    std::function<void()> narrate;
    if (demo) narrate = [&narrator] { narrator.afterFrame(); };
    const int status =
        windowed ? window.run(engine, steps) : engine::runHeadless(engine, steps, kHeadlessRunSeconds, narrate);
    frames.setUiLayer(nullptr);
    engine.scenes().setSceneLoadedListener(nullptr);
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Stunt Haul, a truck stunt-driving game", "stunthaul"};
    Options options;
    app.add_flag("--headless", options.headless, "Run without a window or audio, at a fixed step");
    // An empty name would quietly mean the player's own folder, as if the option were left out.
    app.add_option("--data-dir", options.dataDir, "Folder of the saved state and logs (default: per-user folder)")
        ->check([](const std::string& folder) { return folder.empty() ? std::string("an empty folder name") : std::string(); });
    app.add_option("--scene", options.scene, "Scene to start in, by name or build index");
    app.add_option("--script", options.script, "Automation script to run")->check(CLI::ExistingFile);
    // Checked as a number first: NaN passes every range check and would stop the clock for ever.
    app.add_option("--fixed-dt", options.fixedDt, "Seconds per frame when headless")
        ->check(CLI::Validator(
            [](const std::string& text) {
                const auto step = engine::parseNumber(text);
                return step && *step >= 1e-4 && *step <= 1.0 ? std::string()
                                                              : "not a number of seconds from 0.0001 to 1: " + text;
            },
            "SECONDS", "frame step"));
    app.add_option("--level", options.level, "Store this level number and open the driving scene");
    app.add_option("--log", options.log, "Lowest level of log line written: debug, info or error (default info)")
        ->check(CLI::IsMember({"debug", "info", "error"}));
    app.add_option("--ads", options.ads, "Adverts: fill, nofill or off (default fill)")
        ->check(CLI::IsMember({"fill", "nofill", "off"}));
    app.add_option("--ad-cap", options.adCap,
                   "The advertising service's frequency cap: at most one interstitial per this many seconds, "
                   "the first no sooner after the start; off lifts it (default 120)")
        ->check(CLI::Validator(
            [](const std::string& text) {
                return ads::parseInterstitialCap(text) ? std::string() : "not a number of seconds or off: " + text;
            },
            "SECONDS|off", "interstitial cap"));
    app.add_option("--ad-rules", options.adRules,
                   "Where the advertising service shows interstitials: default (none on pause, none within 30 s "
                   "of a level's start), open (anywhere), or a list such as none=6+12,quiet=30")
        ->check(CLI::Validator(
            [](const std::string& text) {
                return ads::parsePlacementRules(text) ? std::string() : "not default, open or none=P+P,quiet=S: " + text;
            },
            "RULES", "placement rules"));
    app.add_option_function<std::string>(
           "--size",
           [&options](const std::string& text) {
               if (auto size = parseSize(text)) options.size = *size;
           },
           "The window (headless: the screen laid out and drawn) in pixels, WIDTHxHEIGHT (default 1280x720)")
        ->check(CLI::Validator([](const std::string& text) { return parseSize(text) ? std::string() : "not WIDTHxHEIGHT of 64 to 8192 pixels: " + text; },
                               "WIDTHxHEIGHT", "screen size"));
    app.add_option("--clock", options.clock, "Start the wall clock at this local time (YYYY-MM-DDTHH:MM:SS)")
        ->check(CLI::Validator(
            [](const std::string& text) {
                return engine::parseLocalTime(text) ? std::string() : "not a local time YYYY-MM-DDTHH:MM:SS: " + text;
            },
            "YYYY-MM-DDTHH:MM:SS", "local time"));

    std::string prefsDir;
    CLI::App* prefs = app.add_subcommand("prefs", "Print the saved player state of a data folder");
    prefs->add_option("DIR", prefsDir, "Data folder")->required();
    int courseLevel = 0;
    CLI::App* course = app.add_subcommand("course", "Print the course of a level as JSON");
    course->add_option("N", courseLevel, "Level number")->required();
    LevelRange reportRange;
    CLI::App* report = app.add_subcommand("course-report", "Drive levels with the autopilot and print their figures");
    reportRange.addTo(*report);
    LevelRange targetsRange;
    bool targetsCheck = false;
    CLI::App* targets = app.add_subcommand(
        "target-times", "Time levels with the autopilot and the player model and print their silver and gold times");
    targets->add_flag("--check", targetsCheck, "Compare with the shipped table instead; list the levels that differ");
    targetsRange.addTo(*targets);

    int iconSize = 0;
    std::string iconFile;
    CLI::App* icon = app.add_subcommand("icon", "Draw the game's icon, SIZE pixels square, to a PNG");
    icon->add_option("SIZE", iconSize, "Width and height in pixels")->required();
    icon->add_option("FILE", iconFile, "PNG to write")->required();

    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return app.exit(e);
    } catch (const CLI::CallForAllHelp& e) {
        return app.exit(e);
    } catch (const CLI::ParseError& e) {
        return fail(e.what());
    }
    if (prefs->parsed()) return printPrefs(prefsDir, std::cout);
    if (course->parsed()) return printCourse(courseLevel, std::cout);
    if (icon->parsed()) return drawIcon(iconSize, iconFile);
    if (report->parsed()) {
        if (!reportRange.settle(*report)) return fail("course-report: the first level comes after the last");
        return printCourseReport(std::cout, reportRange.first, reportRange.last);
    }
    if (targets->parsed()) {
        if (!targetsRange.settle(*targets)) return fail("target-times: the first level comes after the last");
        return printTargetTimes(std::cout, targetsRange.first, targetsRange.last, targetsCheck);
    }
    // The menu's pictures and the trucks' models are made on workers while the window opens; the
    // sounds must be done before the program's static data goes at exit.
    if (!options.headless) content::startMakingMenuArt();
    const int status = runGame(options);
    // A game left within moments of its start is still making its sounds, at the lowest priority: on a
    // busy machine that can take minutes, for nothing. The engine and the store are closed by now, so
    // the process ends at once, without tearing down the static data the worker uses.
    if (content::audio::makingClips()) {
        std::fflush(nullptr);
        std::_Exit(status);
    }
    content::audio::finishMakingClips();
    return status;
}
