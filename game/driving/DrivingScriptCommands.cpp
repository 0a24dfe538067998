#include "driving/DrivingScriptCommands.h"

#include <algorithm>
#include <sstream>

#include "Autopilot.h"
#include "VehicleController.h"
#include "driving/CourseGuidePath.h"
#include "driving/GameManager.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ScriptRunner.h"

namespace {

// Swaps the follow camera for one high above the level's way, looking down on all of it.
engine::ScriptResult overviewCamera(engine::ScriptContext& context) {
    engine::World& world = context.engine().world();
    auto path = currentGuidePath(world);
    if (auto* truck = world.findObjectOfType<vehicle::VehicleController>())
        path.push_back({truck->transform().position(), 0.0f});
    if (path.empty()) return "there is no course to look at";
    engine::Vec3 low = path.front().position, high = low;
    for (const auto& p : path) {
        low = glm::min(low, p.position);
        high = glm::max(high, p.position);
    }
    const engine::Vec3 centre = (low + high) * 0.5f;
    const float extent = std::max({high.x - low.x, high.z - low.z, 40.0f});
    if (engine::Camera* current = engine::Camera::main()) current->setEnabled(false);
    // The driving screens would cover the course.
    if (engine::GameObject* screens = world.find("DrivingCanvas")) screens->setActive(false);
    engine::GameObject& eye = world.createObject("Overview Camera");
    eye.transform().setPosition(centre + engine::Vec3(0, extent * 0.95f, -extent * 0.55f));
    eye.transform().setEulerAngles({60, 0, 0});
    auto& camera = eye.addComponent<engine::Camera>();
    camera.farClip = extent * 4.0f;
    context.runFrame();
    return std::nullopt;
}

}  // namespace

void addDrivingScriptCommands(engine::ScriptRunner& runner) {
    runner.addCommand({"overview-camera", 0, 0, "overview-camera", {},
                       [](const engine::ScriptLine&, engine::ScriptContext& context) { return overviewCamera(context); }});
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
