#include "driving/DrivingScriptCommands.h"

#include <sstream>

#include "Autopilot.h"
#include "VehicleController.h"
#include "driving/CourseGuidePath.h"
#include "driving/GameManager.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ScriptRunner.h"

void addDrivingScriptCommands(engine::ScriptRunner& runner) {
    runner.addCommand(
        {"autodrive", 1, 1, "autodrive SECONDS",
         [](const engine::ScriptLine& line) -> engine::ScriptResult {
             if (!engine::parseSeconds(line.args[0].text)) return "'" + line.args[0].text + "' is not a number of seconds";
             return std::nullopt;
         },
         [](const engine::ScriptLine& line, engine::ScriptContext& context) -> engine::ScriptResult {
             engine::World& world = context.engine().world();
             auto* truck = world.findObjectOfType<vehicle::VehicleController>();
             auto* manager = world.findObjectOfType<GameManager>();
             if (!truck || !manager) return "there is no truck to drive in this scene";
             if (manager->finished()) return "the level's outcome is already decided";
             auto path = currentGuidePath(world);
             if (path.empty()) return "this level has no way to the finish";
             auto* pilot = truck->getComponent<vehicle::Autopilot>();
             if (!pilot) pilot = &truck->gameObject().addComponent<vehicle::Autopilot>();
             // From where the truck stands now, along the way.
             path.insert(path.begin(), {truck->transform().position(), path.front().speed});
             pilot->engage(std::move(path));
             const double seconds = *engine::parseSeconds(line.args[0].text);
             const engine::Ref<GameManager> level(manager);
             const bool decided = context.runUntil([&] { return !level || level->finished(); }, seconds);
             if (engine::Ref<vehicle::Autopilot> still(pilot); still) still->disengage();
             if (decided || context.quitRequested()) return std::nullopt;
             std::ostringstream why;
             const engine::Vec3 at = truck->transform().position();
             why << "no outcome after " << seconds << " s (the truck stopped at " << at.x << ", " << at.z << ")";
             return why.str();
         }});
}
