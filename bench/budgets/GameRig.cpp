/*
 * Each rig sets up a whole engine over its own scratch folder, runs it frame by frame or from a
 * script, and takes it apart again. Construction registers the scenes and, for a drawn rig, ties
 * the offscreen renderer and the UI together. A scene is opened next, and frames then run in it.
 */
#include "GameRig.h"

#include <unistd.h>

#include <cstdio>
#include <random>

#include "Scenes.h"
#include "driving/DrivingScriptCommands.h"
#include "engine/input/InputScriptCommands.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UiScriptCommands.h"
#include "frontend/closeSplash.h"
#include "profile/PrefKeys.h"

namespace budgets {

namespace {

engine::EngineConfig configFor(const std::filesystem::path& data, RigOptions& options) {
    engine::EngineConfig config;
    config.dataDir = data;
    config.clockSource = std::move(options.clock);
    return config;
}

}  // namespace

ScratchFolder::ScratchFolder() {
    std::random_device entropy;
    path_ = std::filesystem::temp_directory_path() /
            ("stunthaul-budgets-" + std::to_string(getpid()) + "-" + std::to_string(entropy()));
    std::filesystem::create_directories(path_);
}

ScratchFolder::~ScratchFolder() {
    // The error_code overload keeps a failed removal from throwing out of the destructor, which
    // would end the program.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

// data_ is declared before engine_, so the folder exists when its path goes into the config.
// configFor moves the clock out of options but leaves its other fields for the body to read.
GameRig::GameRig(RigOptions options)
    : engine_(configFor(data_.path(), options)), input_(engine_), physics_(engine_), ui_(engine_) {
    engine_.addSystem(audio_);
    content::registerScenes(engine_.scenes());
    if (options.drawn) {
        graphics_ = std::make_unique<engine::OffscreenGraphics>(1280, 720);
        if (graphics_->open(drawError_)) {
            graphics_->setUiLayer(&ui_);
            graphics_->setResolutionScale(options.resolutionScale);
            renderer_ = graphics_->renderer();
            engine_.addSystem(*renderer_);
        }
    }
}

GameRig::~GameRig() {
    // Members die in reverse order of declaration, graphics_ before ui_ and engine_, so the engine
    // has to let go of the renderer here, while both still exist.
    engine_.shutdown();
    if (renderer_) engine_.removeSystem(*renderer_);
    if (graphics_) graphics_->setUiLayer(nullptr);
}

void GameRig::openMenu() {
    // As the game just started: its splash comes up, although a rig before this one closed it (the
    // splash shows once per run of the application).
    closeSplash::firstTime = false;
    engine_.scenes().loadNow(*engine_.scenes().indexOf(content::MenuScene));
}

void GameRig::openLevel(int level) {
    engine_.prefs().setInt(PrefKeys::LevelNo, level);
    engine_.prefs().setInt(PrefKeys::Tutorial, 1);
    engine_.scenes().loadNow(*engine_.scenes().indexOf(content::DrivingScene));
}

void GameRig::frame() {
    engine_.runFrame();
    if (renderer_) renderer_->finish();
}

std::string GameRig::runScript(const std::string& text, const std::function<void()>& frame) {
    engine::ScriptRunner script;
    engine::OffscreenGraphics unused;
    // The cast gives both branches one type. A headless rig registers the render commands against
    // a graphics object that is never opened.
    addGameScriptCommands(script, graphics_ ? static_cast<engine::FrameSource&>(*graphics_) : unused);
    std::string error;
    if (!script.loadText("bench", text, error)) return error;
    // The parameter hides the method of the same name, so the default reaches it through this.
    engine::ScriptContext context(engine_, frame ? frame : std::function<void()>([this] { this->frame(); }));
    if (script.run(context) != 0) return "the script failed (see above)";
    return {};
}

void addGameScriptCommands(engine::ScriptRunner& runner, engine::FrameSource& frames) {
    engine::addInputScriptCommands(runner);
    engine::addUiScriptCommands(runner);
    addDrivingScriptCommands(runner);
    engine::addRenderScriptCommands(runner, frames);
}

}  // namespace budgets
