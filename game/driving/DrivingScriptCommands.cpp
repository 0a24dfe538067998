/*
 * Adds the driving commands to the script runner. A command can have two callbacks: one checks the
 * written line, the other carries it out in the running world. Both answer with nothing on success
 * or with a text that says why not. The callbacks that carry out a command unwrap the parsed
 * arguments without a test, so they rely on the check having accepted the line first.
 */
#include "driving/DrivingScriptCommands.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "vehicle/VehicleController.h"
#include "driving/Autodrive.h"
#include "driving/BedLoad.h"
#include "driving/CourseGuidePath.h"
#include "driving/ProgressWatch.h"
#include "engine/render/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/RigidBody.h"
#include "engine/core/Script.h"
#include "engine/core/ScriptRunner.h"
#include "profile/LevelStars.h"
#include "profile/PrefKeys.h"

namespace {

// Swaps the follow camera for one high above the level's way, looking down on all of it.
engine::ScriptResult overviewCamera(engine::ScriptContext& context) {
    engine::World& world = context.engine().world();
    // The path is a copy, so the truck's position can be added to it without changing the course's
    // guide. The truck then lies inside the framed box too, even when it stands away from the way.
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
    // The wider side of the box sets the scale, with at least 40 m so that a path of one point
    // still gives a usable view.
    const float extent = std::max({high.x - low.x, high.z - low.z, 40.0f});
    if (engine::Camera* current = engine::Camera::main()) current->setEnabled(false);
    // The driving screens would cover the course.
    if (engine::GameObject* screens = world.find("DrivingCanvas")) screens->setActive(false);
    engine::GameObject& eye = world.createObject("Overview Camera");
    // For a course 200 m by 120 m the eye stands 190 m above the centre and 110 m back from it.
    // The slope down to the centre is then about 60 degrees, which is the tilt set next, so a
    // change to either factor needs a new angle.
    eye.transform().setPosition(centre + engine::Vec3(0, extent * 0.95f, -extent * 0.55f));
    eye.transform().setEulerAngles({60, 0, 0});
    auto& camera = eye.addComponent<engine::Camera>();
    // The eye is about 1.1 extents from the centre, so four extents leave ample room for the far
    // corners.
    camera.farClip = extent * 4.0f;
    context.runFrame();
    return std::nullopt;
}


// Throws what rides on the truck's bed off to its right as a hard knock would: up clear of the bed's
// walls first, then aside, so a check can watch a load that lands on the course end the run.
engine::ScriptResult tipLoad(engine::ScriptContext& context) {
    engine::World& world = context.engine().world();
    auto* truck = world.findObjectOfType<vehicle::VehicleController>();
    if (!truck) return "there is no truck in this scene";
    const auto* truckBody = truck->getComponent<engine::RigidBody>();
    // The loads start with the truck's own velocity, so the throw is relative to the moving bed
    // and the truck does not drive out from under them.
    const engine::Vec3 carried = truckBody ? truckBody->velocity() : engine::Vec3(0.0f);
    // Taken before the throw, so the push goes to the side that was the truck's right at the
    // start, even if the truck turns meanwhile.
    const engine::Vec3 aside = truck->transform().right() * 2.5f;
    // Held as references because the simulation runs between the two pushes and a body may be gone
    // by the second; the loop below tests for that.
    std::vector<engine::Ref<engine::RigidBody>> thrown;
    for (BedLoad* load : world.findObjectsOfType<BedLoad>()) {
        auto* body = load->getComponent<engine::RigidBody>();
        if (!load->ridesOnTheBed() || !body) continue;
        // At 5 m/s a quarter of a second gives 1.25 m, less what gravity takes.
        body->setVelocity(carried + truck->transform().up() * 5.0f);
        thrown.emplace_back(body);
    }
    if (thrown.empty()) return "nothing rides on the truck's bed in this level";
    // A quarter of a second up: higher than the tallest wall of any bed.
    context.runFor(0.25);
    // The push is added to the velocity each load has by now, so its rise or fall and its forward
    // speed carry on.
    for (const auto& body : thrown)
        if (body) body->setVelocity(body->velocity() + aside);
    context.runFrame();
    return std::nullopt;
}

// Refuses a second watch and a scene without a truck before it creates anything, so a refused
// command leaves the world as it was.
engine::ScriptResult watchProgress(engine::ScriptContext& context, double every) {
    engine::World& world = context.engine().world();
    if (world.findObjectOfType<ProgressWatch>()) return "the progress bar is watched already";
    if (!world.findObjectOfType<vehicle::VehicleController>()) return "there is no truck in this scene";
    world.createObject("ProgressWatch").addComponent<ProgressWatch>().every = every;
    return std::nullopt;
}

}  // namespace

// The two numbers after a command's name are the fewest and the most arguments it takes. An empty
// check stands where there are no arguments to look at.
void addDrivingScriptCommands(engine::ScriptRunner& runner) {
    runner.addCommand({"overview-camera", 0, 0, "overview-camera", {},
                       [](const engine::ScriptLine&, engine::ScriptContext& context) { return overviewCamera(context); }});
    runner.addCommand({"tip-load", 0, 0, "tip-load", {},
                       [](const engine::ScriptLine&, engine::ScriptContext& context) { return tipLoad(context); }});
    runner.addCommand({"watch-progress", 1, 1, "watch-progress SECONDS",
                       [](const engine::ScriptLine& line) -> engine::ScriptResult {
                           const auto every = engine::parseSeconds(line.args[0].text);
                           if (!every) return engine::notSecondsReason(line.args[0].text);
                           // Zero is a valid number of seconds to the parser but no interval for a
                           // watch, so it is refused here along with negative values.
                           if (*every <= 0.0) return std::string("a watch logs at least once a frame, not every 0 s");
                           return std::nullopt;
                       },
                       [](const engine::ScriptLine& line, engine::ScriptContext& context) {
                           return watchProgress(context, *engine::parseSeconds(line.args[0].text));
                       }});
    runner.addCommand({"expect-stars", 2, 2, "expect-stars LEVEL N",
                       [](const engine::ScriptLine& line) -> engine::ScriptResult {
                           const auto level = engine::parseInt32(line.args[0].text);
                           const auto stars = engine::parseInt32(line.args[1].text);
                           // The messages spell out the ranges as text, so they have to change
                           // together with kLevelCount and kMost.
                           if (!level || *level < 1 || *level > PrefKeys::kLevelCount) return std::string("not a level 1 to 100");
                           if (!stars || *stars < 0 || *stars > LevelStars::kMost) return std::string("not 0 to 3 stars");
                           return std::nullopt;
                       },
                       [](const engine::ScriptLine& line, engine::ScriptContext&) -> engine::ScriptResult {
                           const int level = *engine::parseInt32(line.args[0].text);
                           const int wanted = *engine::parseInt32(line.args[1].text);
                           // Compares with the saved stars, not with those of a run in progress.
                           // If level 4 has 2 and the script expects 3, the reason reads "level 4
                           // has 2 stars, not 3".
                           const int saved = LevelStars::of(level);
                           if (saved == wanted) return std::nullopt;
                           return "level " + std::to_string(level) + " has " + std::to_string(saved) + " stars, not " +
                                  std::to_string(wanted);
                       }});
    runner.addCommand({"autodrive", 1, 5, "autodrive SECONDS [revive | player [delay=SECONDS] [attempts=N]]",
                       [](const engine::ScriptLine& line) -> engine::ScriptResult {
                           std::string why;
                           // The check drops the parsed options and keeps just the reason, since
                           // it can return nothing else; the line is parsed again when the command
                           // runs.
                           if (!parseAutodrive(line, why)) return why;
                           return std::nullopt;
                       },
                       [](const engine::ScriptLine& line, engine::ScriptContext& context) {
                           std::string why;
                           return autodrive(context, *parseAutodrive(line, why));
                       }});
}
