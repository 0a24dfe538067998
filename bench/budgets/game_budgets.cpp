// The game's budgets, measured on the real game: the menu, a hand-built level (7) and an assembled one
// (45), each figure beside its budget with PASS or FAIL; the exit status is 1 when any budget fails.
//   game_budgets                 the whole report (needs a display for the windowed rows: xvfb-run)
//   game_budgets --every-level   also draws every level from 1 to 100 and reports the slowest
//   game_budgets --window-only   only the windowed rows (start, the menu at rest, memory)
//   game_budgets --start-only    only the start: its figures and the trace of its steps
// The start is timed in rounds beside the machine's floor (machine_floor, one triangle in a window),
// each a fresh process (game_budgets --start-round DATA_DIR), and judged by what it adds to the floor.
//   game_budgets --drawn-only    only the frames drawn (with --every-level, every level's too)
//   game_budgets --resolution-scale PERCENT   draws the scenes at that setting (50 to 100; default 100)
// bench/run-budgets.sh builds it in release and runs it.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>

#include "GameRig.h"
#include "Measures.h"
#include "MemoryAreas.h"
#include "Report.h"
#include "TimedChild.h"
#include "Scenes.h"
#include "audio/Clips.h"
#include "menu/MenuScene.h"
#include "engine/core/Engine.h"
#include "engine/core/PreferenceStore.h"
#include "engine/core/StartupTrace.h"
#include "engine/platform/Application.h"
#include "engine/render/Renderer.h"
#include "profile/PrefKeys.h"

namespace {

using budgets::GameRig;
using budgets::Report;
using budgets::Samples;
using Clock = std::chrono::steady_clock;

constexpr double kFrame = 1.0 / 60.0;
constexpr double kMs = 1e3;
// How long the main menu takes to come to rest once it is shown.
constexpr double kSettleSeconds = 7.0;

struct Level {
    int number;
    const char* name;
};
constexpr Level kLevels[] = {{7, "level 7 (hand-built)"}, {45, "level 45 (assembled)"}};

// The autopilot drives the level to its outcome; the frames it runs are what a player's level costs.
const std::string kDriveScript = "autodrive 180\n";
// The menu with nobody touching it.
const std::string kMenuScript = "wait 10\n";
// The main menu, the splash closed, with nobody touching it.
const std::string kMainMenuScript = "wait 0.3\ntap closeSplashScreen\nwait 5\n";

// Times every frame of `script` on the rig (after the scene's first frame, which is its activation).
Samples timeFrames(GameRig& rig, const std::string& script, const std::string& scene) {
    rig.frame();
    Samples frames;
    const std::string failed = rig.runScript(script, [&] {
        const auto start = Clock::now();
        rig.frame();
        frames.add(budgets::secondsSince(start));
    });
    if (!failed.empty()) std::fprintf(stderr, "game_budgets: %s: %s\n", scene.c_str(), failed.c_str());
    return frames;
}

void logicAndPhysics(Report& report) {
    {
        GameRig rig;
        rig.openMenu();
        const Samples frames = timeFrames(rig, kMenuScript, "menu");
        report.atMost("menu", "logic+physics per frame, median", frames.median() * kMs, 0.5, "ms");
        report.atMost("menu", "logic+physics per frame, 99th percentile", frames.percentile(0.99) * kMs, 1.0, "ms");
    }
    for (const Level& level : kLevels) {
        GameRig rig;
        rig.openLevel(level.number);
        const Samples frames = timeFrames(rig, kDriveScript, level.name);
        report.atMost(level.name, "logic+physics per frame, median", frames.median() * kMs, 0.5, "ms");
        report.atMost(level.name, "logic+physics per frame, 99th percentile", frames.percentile(0.99) * kMs, 1.0, "ms");
        const double simulated = static_cast<double>(frames.size()) * kFrame;
        report.info(level.name, "headless level run, simulated time", simulated, "s");
        report.atLeast(level.name, "headless level run, times faster than real time", simulated / frames.total(), 500, "x");
    }
}

void drawnFrames(Report& report, float scale) {
    const auto measure = [&](GameRig& rig, const std::string& scene, const std::string& script) {
        if (!rig.renderer()) {
            report.notMeasured(scene, "frames per second drawn at 1280x720", rig.drawError());
            return;
        }
        const Samples frames = timeFrames(rig, script, scene);
        report.atLeast(scene, "frames per second drawn at 1280x720 (mean)", static_cast<double>(frames.size()) / frames.total(), 60, "fps");
        report.info(scene, "drawn frame, 99th percentile", frames.percentile(0.99) * kMs, "ms");
    };
    {
        // The main menu as a player looks at it, its truck turning (the consent dialog and the splash
        // stand still, and a window does not redraw a picture that has not changed).
        GameRig rig({.drawn = true, .resolutionScale = scale});
        rig.engine().prefs().setInt(PrefKeys::ShowConsent, 1);
        rig.openMenu();
        measure(rig, "main menu", kMainMenuScript);
    }
    for (const Level& level : kLevels) {
        GameRig rig({.drawn = true, .resolutionScale = scale});
        rig.openLevel(level.number);
        measure(rig, level.name, kDriveScript);
    }
}

// Every level driven by the autopilot, every fourth frame drawn: the slowest level's drawn frames.
void everyLevelDrawn(Report& report, float scale) {
    GameRig rig({.drawn = true, .resolutionScale = scale});
    if (!rig.renderer()) return report.notMeasured("levels 1-100", "frames per second drawn", rig.drawError());
    double slowest = 1e9;
    int slowestLevel = 0;
    for (int level = 1; level <= 100; ++level) {
        rig.openLevel(level);
        rig.frame();
        Samples drawn;
        uint64_t frame = 0;
        rig.runScript(kDriveScript, [&] {
            const bool draw = frame++ % 4 == 0;
            rig.renderer()->setDrawing(draw);
            const auto start = Clock::now();
            rig.frame();
            if (draw) drawn.add(budgets::secondsSince(start));
        });
        const double fps = static_cast<double>(drawn.size()) / drawn.total();
        std::fprintf(stderr, "  level %d: %.0f fps\n", level, fps);
        if (fps < slowest) slowest = fps, slowestLevel = level;
    }
    rig.renderer()->setDrawing(true);
    report.atLeast("levels 1-100", "slowest level's frames per second (level " + std::to_string(slowestLevel) + ")", slowest, 60, "fps");
}

// The time on the engine's clock of the last event of a run's analytics log (its outcome, for a
// level driven to one), in seconds; 0 when there is none.
double lastEventTime(const std::filesystem::path& events) {
    std::ifstream in(events);
    double last = 0.0;
    for (std::string line; std::getline(in, line);)
        if (const auto at = line.rfind("\"time\":"); at != std::string::npos) last = std::atof(line.c_str() + at + 7);
    return last;
}

// The game's own program run headless on a level, the autopilot driving it to its outcome, each run a
// fresh process on a fresh profile, from its exec to its exit: what a scripted check pays per level.
void headlessProcess(Report& report, const std::string& self) {
    const std::string game = (std::filesystem::path(self).parent_path().parent_path() / "app" / "stunthaul").string();
    for (const Level& level : kLevels) {
        budgets::ScratchFolder folder;
        const std::filesystem::path script = folder.path() / "drive.script";
        std::ofstream(script) << "set-pref LevelNo " << level.number << "\nset-pref Tutorial 1\n" << kDriveScript;
        Samples runs;
        double simulated = 0.0;
        for (int round = 0; round < 7; ++round) {
            const std::filesystem::path data = folder.path() / ("run" + std::to_string(round));
            const budgets::ChildFigures run = budgets::runTimedChild(
                {game, "--headless", "--data-dir", data.string(), "--scene", "CarParking", "--script", script.string()});
            if (!run.ran) return report.notMeasured(level.name, "headless process, times faster than real time", run.failure);
            simulated = lastEventTime(data / "events.jsonl");
            runs.add(run.seconds);
        }
        report.info(level.name, "headless process, simulated to the outcome", simulated, "s");
        report.info(level.name, "headless process, exec to exit, median", runs.median() * kMs, "ms");
        report.atLeast(level.name, "headless process, exec to exit, times faster than real time", simulated / runs.median(), 500, "x");
    }
}

void activation(Report& report) {
    for (const Level& level : kLevels) {
        GameRig rig;
        Samples loads;
        for (int i = 0; i < 16; ++i) {
            const auto start = Clock::now();
            rig.openLevel(level.number);
            // Its first frame runs the start callbacks.
            rig.frame();
            if (i > 0) loads.add(budgets::secondsSince(start));
        }
        report.atMost(level.name, "driving scene activation, median", loads.median() * kMs, 30, "ms");
    }
}

void preferenceWrite(Report& report) {
    budgets::ScratchFolder folder;
    engine::PreferenceStore store(folder.path() / "prefs.sqlite");
    Samples writes;
    for (int i = 0; i < 300; ++i) {
        const auto start = Clock::now();
        store.setInt(PrefKeys::Coins, i);
        writes.add(budgets::secondsSince(start));
    }
    report.atMost("store", "durable preference write, median", writes.median() * kMs, 1.0, "ms");
    report.info("store", "durable preference write, 99th percentile", writes.percentile(0.99) * kMs, "ms");
}

// What the process holds with the level running, by area: the GL driver's libraries (llvmpipe's LLVM
// and the driver itself) and the picture shared with the X server, the other libraries, the heap and
// within it what the game holds (sounds, meshes, physics, the UI's pictures) and what the GL driver
// holds for the game's textures and render targets (llvmpipe keeps them in the heap too).
void printMemoryAreas(Report& report, const engine::World& world, engine::ui::UiSystem& ui, const engine::Renderer& renderer) {
    const std::string where = "menu + level 45";
    double driver = 0.0, libraries = 0.0;
    for (const budgets::ResidentArea& area : budgets::residentByMapping()) {
        const bool isDriver = area.name.rfind("libLLVM", 0) == 0 || area.name.rfind("swrast_dri", 0) == 0 ||
                              area.name.rfind("libGL", 0) == 0 || area.name.rfind("libglapi", 0) == 0 ||
                              area.name.rfind("SYSV", 0) == 0;
        if (area.name == "heap and anonymous" || area.name == "stacks")
            report.info(where, "resident now: " + area.name, area.megabytes, "MB");
        else if (isDriver && area.megabytes >= 1.0)
            report.info(where, "resident now: GL driver, " + area.name, area.megabytes, "MB");
        if (isDriver) driver += area.megabytes;
        else if (area.name != "heap and anonymous" && area.name != "stacks") libraries += area.megabytes;
    }
    report.info(where, "resident now: GL driver's files and X picture, in all", driver, "MB");
    report.info(where, "resident now: every other library and the program", libraries, "MB");
    const budgets::HeapUse heap = budgets::heapUse();
    report.info(where, "heap: handed out", heap.inUse, "MB");
    report.info(where, "heap: held free", heap.heldFree, "MB");
    report.info(where, "heap: the sounds, made ahead", budgets::audioClipMegabytes(), "MB");
    report.info(where, "heap: the scene's meshes (CPU copies)", budgets::meshMegabytes(world), "MB");
    report.info(where, "heap: physics (Bullet)", budgets::physicsMegabytes(), "MB");
    report.info(where, "heap: the UI's pictures, its atlas above all (CPU copies)",
                budgets::uiPictureMegabytes(ui, renderer.drawableWidth(), renderer.drawableHeight()), "MB");
    report.info(where, "heap: GL textures, shadow map and scaled scene (driver)",
                static_cast<double>(renderer.textureBytes()) / (1024.0 * 1024.0), "MB");
}

// When the start's step `what` finished, in seconds from the exec.
std::optional<double> stepFromExec(const std::string& what) {
    for (const engine::startup::Step& step : engine::startup::steps())
        if (step.what == what) return std::chrono::duration<double>(step.finished - budgets::execInstant()).count();
    return std::nullopt;
}

// Where the windowed start's figures go: nowhere (the rounds beside the floor time the start), or a
// round's stdout, one "name value" a line and its steps as "step MS WHAT".
struct StartSink {
    bool printed = false;
    void figure(const char* name, double ms) const {
        if (printed) std::printf("%s %.3f\n", name, ms);
    }
    void trace() const {
        if (!printed) return;
        const Clock::time_point exec = budgets::execInstant();
        for (const engine::startup::Step& step : engine::startup::steps())
            std::printf("step %.3f %s\n", std::chrono::duration<double>(step.finished - exec).count() * kMs, step.what.c_str());
    }
};

// The game as a player starts it, on the saved state in `data`: the window, the menu's first frame,
// the main menu; unless `startOnly`, then the menu at rest and a level, for the memory it holds.
// Runs first, so that the process's age is the time since the game was started and its peak memory is
// the game's.
void windowed(Report& report, const StartSink& sink, const std::filesystem::path& data, bool startOnly, float scale) {
    content::startMakingMenuArt();
    engine::Application window;
    std::string why;
    if (!window.open(engine::WindowConfig{}, why)) {
        for (const char* what : {"start to the first menu frame", "menu at rest, share of one core", "peak resident memory"})
            report.notMeasured("window", what, why);
        return;
    }
    engine::AudioSystem audio;
    engine::EngineConfig config;
    config.dataDir = data;
    engine::Engine engine(std::move(config));
    engine::InputSystem input(engine);
    engine::PhysicsSystem physics(engine);
    engine::ui::UiSystem ui(engine);
    audio.openInBackground();
    content::audio::setSoundHeard(true);
    engine.addSystem(audio);
    content::registerScenes(engine.scenes());
    window.setUiLayer(&ui);
    window.setResolutionScale(scale);
    engine.addSystem(*window.renderer());
    // The consent question answered, as for a returning player: the splash and then the menu rest on
    // screen, not the question. A returning player answered it before, so nothing is written.
    if (engine.prefs().getInt(PrefKeys::ShowConsent) != 1) engine.prefs().setInt(PrefKeys::ShowConsent, 1);
    const auto closeDown = [&] {
        engine.shutdown();
        engine.removeSystem(*window.renderer());
        window.setUiLayer(nullptr);
    };
    engine.scenes().loadNow(*engine.scenes().indexOf(content::MenuScene));
    engine::startup::mark("menu scene built");
    window.frame(engine);
    // The picture is on the screen once swapped; what the loop does after that is not the first frame's.
    sink.figure("first-frame-ms", stepFromExec("first frame swapped").value_or(budgets::processAgeSeconds()) * kMs);

    // The splash tapped away as soon as it is up (the touch and its release take a frame each): the
    // main menu's first frame behind it.
    engine::ScriptRunner script;
    budgets::addGameScriptCommands(script, window);
    std::string error;
    engine::ScriptContext context(engine, [&] { window.frame(engine); });
    if (!script.loadText("bench", "tap closeSplashScreen\n", error) || script.run(context) != 0) {
        report.notMeasured("menu", "start to the main menu shown (windowed)", "the splash did not close " + error);
    } else {
        if (!window.renderer()->drewLastFrame()) window.frame(engine);
        engine::startup::mark("main menu shown");
        sink.figure("main-menu-ms", budgets::processAgeSeconds() * kMs);
    }
    sink.trace();
    if (startOnly) return closeDown();

    // At rest on the main menu, nobody touching anything, the sounds made.
    content::audio::gameClips();
    const auto atRest = [&](const std::string& where) {
        // What the main menu plays as it comes in is over first.
        for (const auto settle = Clock::now(); budgets::secondsSince(settle) < kSettleSeconds;) window.frame(engine);
        const double cpuBefore = budgets::processCpuSeconds();
        const auto start = Clock::now();
        uint64_t frames = 0;
        while (budgets::secondsSince(start) < 5.0) window.frame(engine), ++frames;
        const double wall = budgets::secondsSince(start);
        report.atMost(where, "at rest (windowed), share of one core", (budgets::processCpuSeconds() - cpuBefore) / wall, 0.25, "cores");
        report.info(where, "at rest (windowed), frames per second", static_cast<double>(frames) / wall, "fps");
    };
    atRest("menu");

    // A level played in the window, for the memory the game holds at its fullest.
    engine.prefs().setInt(PrefKeys::LevelNo, 45);
    engine.prefs().setInt(PrefKeys::Tutorial, 1);
    engine.scenes().loadNow(*engine.scenes().indexOf(content::DrivingScene));
    for (const auto drive = Clock::now(); budgets::secondsSince(drive) < 3.0;) window.frame(engine);
    printMemoryAreas(report, engine.world(), ui, *window.renderer());
    closeDown();
}

// The machine's floor and the game's start, in turns in the same sitting, each a fresh process: the
// first round of the game starts on no saved state, the later ones on what it left (a returning
// player). Each figure is the median of its rounds, the floor's beside the game's.
constexpr int kStartRounds = 11;

double medianOf(std::vector<double> values) {
    budgets::Samples samples;
    for (double v : values) samples.add(v);
    return samples.median();
}

struct FloorFigures {
    bool measured = false;
    double firstPresentMs = 0.0, peakMb = 0.0;
};

FloorFigures startBesideFloor(Report& report, const std::string& self, float scale) {
    const std::string floorProgram = (std::filesystem::path(self).parent_path() / "machine_floor").string();
    budgets::ScratchFolder returning;
    const std::vector<std::string> game = {self, "--start-round", returning.path().string(), "--resolution-scale",
                                           std::to_string(static_cast<int>(scale * 100.0f))};
    std::vector<double> floorPresent, floorPeak, firstFrame, mainMenu;
    std::map<std::string, std::vector<double>> floorOwnTimes;
    // Each step's instant from the exec, and its own time since the step before, by round.
    std::map<std::string, std::vector<double>> steps, ownTimes;
    std::vector<std::string> stepOrder;
    budgets::ChildFigures fresh;
    for (int round = 0; round <= kStartRounds; ++round) {
        const budgets::ChildFigures floor = budgets::runTimedChild({floorProgram});
        if (floor.ran && floor.figures.count("first-present-ms") && floor.figures.count("peak-mb")) {
            floorPresent.push_back(floor.figures.at("first-present-ms"));
            double previous = 0.0;
            for (const auto& [what, ms] : floor.steps) {
                floorOwnTimes[what].push_back(ms - previous);
                previous = ms;
            }
            floorPeak.push_back(floor.figures.at("peak-mb"));
        }
        const budgets::ChildFigures start = budgets::runTimedChild(game);
        if (!start.ran || !start.figures.count("first-frame-ms") || !start.figures.count("main-menu-ms")) continue;
        if (round == 0) {
            fresh = start;
            continue;
        }
        firstFrame.push_back(start.figures.at("first-frame-ms"));
        mainMenu.push_back(start.figures.at("main-menu-ms"));
        double previous = 0.0;
        for (const auto& [what, ms] : start.steps) {
            if (!steps.count(what)) stepOrder.push_back(what);
            steps[what].push_back(ms);
            ownTimes[what].push_back(ms - previous);
            previous = ms;
        }
    }
    if (floorPresent.empty()) {
        report.notMeasured("floor", "one triangle in a window, exec to its first swap", "machine_floor did not run");
        return {};
    }
    const FloorFigures floor{true, medianOf(floorPresent), medianOf(floorPeak)};
    report.info("floor", "one triangle in a window, exec to its first swap, median", floor.firstPresentMs, "ms");
    if (fresh.ran) {
        report.info("menu, fresh profile", "start to the first menu frame (windowed)", fresh.figures.at("first-frame-ms"), "ms");
        report.info("menu, fresh profile", "start to the main menu shown (windowed)", fresh.figures.at("main-menu-ms"), "ms");
        // The store's own step: made anew on a fresh profile, opened on a returning player's.
        double previous = 0.0;
        for (const auto& [what, ms] : fresh.steps) {
            if (what == "preference store open") report.info("menu, fresh profile", "preference store open, its own step", ms - previous, "ms");
            previous = ms;
        }
    }
    if (firstFrame.empty()) {
        report.notMeasured("menu", "start to the first menu frame (windowed)", "the game's start rounds failed");
        return floor;
    }
    report.beyondFloor("menu, returning player", "start to the first menu frame (windowed), median", medianOf(firstFrame),
                       floor.firstPresentMs, 15, "ms");
    report.beyondFloor("menu, returning player", "start to the main menu shown (windowed), median", medianOf(mainMenu),
                       floor.firstPresentMs, 40, "ms");
    // Each step with its own time and, where the floor takes the same step, the floor's.
    for (const std::string& what : stepOrder) {
        char own[96];
        if (floorOwnTimes.count(what))
            std::snprintf(own, sizeof own, " (its own %.1f ms, the floor's %.1f ms)", medianOf(ownTimes[what]),
                          medianOf(floorOwnTimes[what]));
        else
            std::snprintf(own, sizeof own, " (its own %.1f ms)", medianOf(ownTimes[what]));
        report.info("start, returning player", what + own + ", median", medianOf(steps[what]), "ms");
    }
    return floor;
}

}  // namespace

int main(int argc, char** argv) {
    budgets::timeFromExec(argv);
    engine::startup::mark("main entered");
    budgets::countPhysicsAllocations();
    bool everyLevel = false, windowOnly = false, startOnly = false, drawnOnly = false;
    double scale = 1.0;
    std::string startRound;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--start-round") == 0 && i + 1 < argc) startRound = argv[++i];
        everyLevel = everyLevel || std::strcmp(argv[i], "--every-level") == 0;
        windowOnly = windowOnly || std::strcmp(argv[i], "--window-only") == 0;
        startOnly = startOnly || std::strcmp(argv[i], "--start-only") == 0;
        drawnOnly = drawnOnly || std::strcmp(argv[i], "--drawn-only") == 0;
        if (std::strcmp(argv[i], "--resolution-scale") == 0 && i + 1 < argc) scale = std::clamp(std::atof(argv[++i]) / 100.0, 0.5, 1.0);
    }
    Report report;
    const auto drawnAt = static_cast<float>(scale);
    if (!startRound.empty()) {
        windowed(report, StartSink{.printed = true}, startRound, true, drawnAt);
        content::audio::finishMakingClips();
        return 0;
    }
    if (scale < 1.0) report.info("every scene", "drawn at a resolution scale of", scale * 100.0, "%");
    if (!drawnOnly) {
        budgets::ScratchFolder data;
        if (!startOnly) windowed(report, StartSink{}, data.path(), false, drawnAt);
        const FloorFigures floor = startBesideFloor(report, argv[0], drawnAt);
        if (floor.measured && !startOnly)
            report.beyondFloor("menu + level 45", "peak resident memory (windowed)", budgets::peakResidentMegabytes(),
                               floor.peakMb, 15, "MB");
    }
    if (!windowOnly && !startOnly) {
        if (!drawnOnly) logicAndPhysics(report), headlessProcess(report, argv[0]), activation(report);
        drawnFrames(report, drawnAt);
        if (everyLevel) everyLevelDrawn(report, drawnAt);
        if (!drawnOnly) preferenceWrite(report);
    }
    report.info("whole run", "peak resident memory of this benchmark", budgets::peakResidentMegabytes(), "MB");
    report.print();
    content::audio::finishMakingClips();
    return report.allPassed() ? 0 : 1;
}
