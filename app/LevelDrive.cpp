/*
 * Drives one level from a script put together on the spot, in an engine built for the call and
 * gone when it returns, so afterFrame must not keep the engine or anything in its world.
 */
#include "LevelDrive.h"

#include <memory>
#include <string>

#include "Scenes.h"
#include "driving/DrivingScriptCommands.h"
#include "engine/core/Engine.h"
#include "engine/core/HeadlessLoop.h"
#include "engine/core/ScriptRunner.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/ui/UiScriptCommands.h"
#include "engine/ui/UiSystem.h"

void driveLevelHeadless(int level, std::string_view order, const std::function<void(engine::Engine&)>& afterFrame) {
    engine::ScriptRunner script;
    engine::addUiScriptCommands(script);
    addDrivingScriptCommands(script);
    std::string error;
    // For level 7 with an empty order this sets SelectedCar 0, LevelNo 7 and Tutorial 1, then
    // gives autodrive 400 with nothing after it.
    script.loadText("level drive",
                    "set-pref SelectedCar 0\nset-pref LevelNo " + std::to_string(level) +
                        "\nset-pref Tutorial 1\nautodrive 400 " + std::string(order) + "\n",
                    error);
    engine::EngineConfig config;
    config.clockSource = std::make_unique<engine::FixedStepClockSource>(1.0 / 60.0);
    engine::Engine engine(std::move(config));
    engine::InputSystem input(engine);
    engine::PhysicsSystem physics(engine);
    engine::ui::UiSystem ui(engine);
    content::registerScenes(engine.scenes());
    // Applied before the load, so the scene's setup already sees the chosen level and truck.
    script.applyPrelude(engine);
    engine.scenes().loadNow(*engine.scenes().indexOf(content::DrivingScene));
    engine::runHeadless(engine, &script, 0.0, [&] { afterFrame(engine); });
}
