// Start-up and wiring: the command line, the engine, the game's scenes, the loop.

#include <CLI/CLI.hpp>

#include <cstdio>
#include <iostream>
#include <optional>
#include <string>

#include "PrefsCommand.h"
#include "Scenes.h"
#include "engine/Engine.h"
#include "engine/HeadlessLoop.h"
#include "engine/Log.h"
#include "engine/Script.h"
#include "engine/ScriptRunner.h"

namespace {

struct Options {
    bool headless = false;
    std::string dataDir;
    std::string scene;
    std::string script;
    double fixedDt = 1.0 / 60.0;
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
    engine::ScriptRunner script;
    std::string error;
    if (!options.script.empty() && !script.load(options.script, error)) return fail(error);

    engine::EngineConfig config;
    config.dataDir = options.dataDir.empty() ? engine::defaultDataDir() : std::filesystem::path(options.dataDir);
    config.clockSource = std::make_unique<engine::FixedStepClockSource>(options.fixedDt);
    engine::Engine engine(std::move(config));
    content::registerScenes(engine.scenes());

    const auto start = sceneIndex(engine.scenes(), options.scene);
    if (!start) return fail("no scene '" + options.scene + "'");

    if (!options.headless)
        engine::Log::info("this build has no window yet; running headless");
    // The script's set-pref lines at its top set up the saved state the first scene reads.
    if (!options.script.empty()) script.applyPrelude(engine);
    engine.scenes().loadNow(*start);
    return engine::runHeadless(engine, options.script.empty() ? nullptr : &script, kHeadlessRunSeconds);
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Stunt Haul, a truck stunt-driving game", "stunthaul"};
    Options options;
    app.add_flag("--headless", options.headless, "Run without a window or audio, at a fixed step");
    app.add_option("--data-dir", options.dataDir, "Folder of the saved state and logs (default: per-user folder)");
    app.add_option("--scene", options.scene, "Scene to start in, by name or build index");
    app.add_option("--script", options.script, "Automation script to run")->check(CLI::ExistingFile);
    app.add_option("--fixed-dt", options.fixedDt, "Seconds per frame when headless")
        ->check(CLI::Range(1e-4, 1.0));

    std::string prefsDir;
    CLI::App* prefs = app.add_subcommand("prefs", "Print the saved player state of a data folder");
    prefs->add_option("DIR", prefsDir, "Data folder")->required();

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
    return runGame(options);
}
