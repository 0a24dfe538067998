#pragma once
// The game as app/main.cpp wires it, for measuring: an engine with the game's systems and scenes, its
// script commands, and a saved state of its own in a temporary data folder. Headless rigs run on a
// fixed step of 1/60 s; drawn ones add a 1280x720 offscreen renderer to the engine.

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/ScriptRunner.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/platform/OffscreenGraphics.h"
#include "engine/ui/UiSystem.h"

namespace budgets {

// A folder made at construction and removed with everything in it at destruction.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

struct RigOptions {
    bool drawn = false;
    // The share of the width and height the scene is drawn at, when drawn (the game's setting).
    float resolutionScale = 1.0f;
    // Null: the fixed step of 1/60 s; else the engine's clock (the monotonic one when windowed).
    std::unique_ptr<engine::ClockSource> clock = std::make_unique<engine::FixedStepClockSource>(1.0 / 60.0);
};

class GameRig {
public:
    explicit GameRig(RigOptions options = {});
    ~GameRig();
    GameRig(const GameRig&) = delete;
    GameRig& operator=(const GameRig&) = delete;

    engine::Engine& engine() { return engine_; }
    engine::ui::UiSystem& ui() { return ui_; }
    // Null unless drawn (or when no offscreen context could be made; `drawError` says why).
    engine::Renderer* renderer() const { return renderer_; }
    const std::string& drawError() const { return drawError_; }

    // Loads the menu, or the driving scene on level `level` with the tutorial already seen.
    void openMenu();
    void openLevel(int level);

    // Runs a script of the game's commands; `frame` runs each of its frames (default: one engine frame,
    // drawn and finished when the rig is drawn). Returns the failure line, or empty.
    std::string runScript(const std::string& text, const std::function<void()>& frame = {});
    // One frame as the game's loop runs it, waiting for the drawing to finish when drawn.
    void frame();

private:
    ScratchFolder data_;
    engine::AudioSystem audio_;
    engine::Engine engine_;
    engine::InputSystem input_;
    engine::PhysicsSystem physics_;
    engine::ui::UiSystem ui_;
    std::unique_ptr<engine::OffscreenGraphics> graphics_;
    engine::Renderer* renderer_ = nullptr;
    std::string drawError_;
};

// The script commands the game's command line offers.
void addGameScriptCommands(engine::ScriptRunner& runner, engine::FrameSource& frames);

}  // namespace budgets
