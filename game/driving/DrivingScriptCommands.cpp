#include "driving/DrivingScriptCommands.h"

#include <algorithm>
#include <optional>
#include <sstream>
#include <vector>

#include "Autopilot.h"
#include "VehicleController.h"
#include "driving/CourseGuidePath.h"
#include "driving/GameManager.h"
#include "driving/HazardTiming.h"
#include "engine/render/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/core/ScriptRunner.h"
#include "engine/ui/UiScriptCommands.h"
#include "engine/physics/Collider.h"
#include "driving/obstacles.h"
#include "driving/reviveManager.h"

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


// A point of open water near the truck, where a truck dropped from a little above falls into the sea:
// the first of a ring of candidates, ever wider, whose way down meets a hazard before anything else.
std::optional<engine::Vec3> waterNear(const engine::Vec3& at) {
    for (float radius = 30.0f; radius <= 240.0f; radius += 15.0f)
        for (int i = 0; i < 12; ++i) {
            const float angle = glm::radians(30.0f * static_cast<float>(i));
            const engine::Vec3 above = at + engine::Vec3(std::sin(angle) * radius, 40.0f, std::cos(angle) * radius);
            engine::RaycastHit hit;
            if (!engine::Physics::raycast(above, {0, -1, 0}, 200.0f, hit) || !hit.collider) continue;
            const engine::GameObject& surface = hit.collider->gameObject();
            if (surface.getComponent<obstacles>() && surface.tag() == kGroundTag) return hit.point + engine::Vec3(0, 1.5f, 0);
        }
    return std::nullopt;
}

// Throws what rides on the truck's bed off to its right as a hard knock would: up clear of the bed's
// walls first, then aside, so a check can watch a load that lands on the course end the run.
engine::ScriptResult tipLoad(engine::ScriptContext& context) {
    engine::World& world = context.engine().world();
    auto* truck = world.findObjectOfType<vehicle::VehicleController>();
    if (!truck) return "there is no truck in this scene";
    const auto* truckBody = truck->getComponent<engine::RigidBody>();
    const engine::Vec3 carried = truckBody ? truckBody->velocity() : engine::Vec3(0.0f);
    const engine::Vec3 aside = truck->transform().right() * 2.5f;
    std::vector<engine::Ref<engine::RigidBody>> thrown;
    for (BedLoad* load : world.findObjectsOfType<BedLoad>()) {
        auto* body = load->getComponent<engine::RigidBody>();
        if (!load->ridesOnTheBed() || !body) continue;
        body->setVelocity(carried + truck->transform().up() * 5.0f);
        thrown.emplace_back(body);
    }
    if (thrown.empty()) return "nothing rides on the truck's bed in this level";
    // A quarter of a second up: higher than the tallest wall of any bed.
    context.runFor(0.25);
    for (const auto& body : thrown)
        if (body) body->setVelocity(body->velocity() + aside);
    context.runFrame();
    return std::nullopt;
}

engine::ScriptResult autodrive(engine::ScriptContext& context, double seconds, bool revive) {
    engine::World& world = context.engine().world();
    auto* truck = world.findObjectOfType<vehicle::VehicleController>();
    auto* manager = world.findObjectOfType<GameManager>();
    if (!truck || !manager) return "there is no truck to drive in this scene";
    if (manager->finished()) return "the level's outcome is already decided";
    if (currentGuidePath(world).empty()) return "this level has no way to the finish";
    const engine::Ref<vehicle::VehicleController> driven(truck);
    const engine::Ref<GameManager> level(manager);
    const engine::Ref<reviveManager> revives(world.findObjectOfType<reviveManager>());
    // With `revive`, every revive point is driven from: the truck drops into the water once it has
    // passed each one (the course start included), waits for the fail panel, takes the revive and goes on.
    std::vector<engine::ObjectId> revivedAt;
    auto reviveDue = [&] {
        if (!revive || !revives || !revives->revivePosition || !driven) return false;
        const engine::ObjectId point = revives->revivePosition->id();
        if (std::find(revivedAt.begin(), revivedAt.end(), point) != revivedAt.end()) return false;
        // Clear of the point, on the way on.
        return glm::distance(driven->transform().position(), revives->revivePosition->transform().position()) > 6.0f;
    };
    const double deadline = context.engine().clock().realtime() + seconds;
    while (true) {
        if (!driven || !level) return std::nullopt;
        auto* pilot = driven->getComponent<vehicle::Autopilot>();
        if (!pilot) pilot = &driven->gameObject().addComponent<vehicle::Autopilot>();
        // From where the truck stands now, along the way (after a revive, from its checkpoint on).
        pilot->engageFrom(currentGuidePath(world), driven->transform().position(), driven->transform().forward());
        timeHazards(*pilot, world, currentGuidePath(world));
        const double left = deadline - context.engine().clock().realtime();
        const bool stopped =
            left > 0 && context.runUntil([&] { return !level || level->finished() || reviveDue(); }, left);
        if (engine::Ref<vehicle::Autopilot> still(pilot); still) still->disengage();
        if (context.quitRequested() || !level || !driven) return std::nullopt;
        if (!stopped) {
            std::ostringstream why;
            const engine::Vec3 at = driven->transform().position();
            why << "no outcome after " << seconds << " s (the truck stopped at " << at.x << ", " << at.z << ")";
            return why.str();
        }
        if (level->finished()) {
            if (!revive || level->outcome() != GameManager::Outcome::Failed) return std::nullopt;
            // Driving every revive point is the point of `revive`: a crash of the autopilot's own fails it.
            std::ostringstream why;
            const engine::Vec3 at = driven->transform().position();
            why << "the truck crashed at " << at.x << ", " << at.y << ", " << at.z;
            if (engine::GameObject* course = level->course()) {
                const engine::Vec3 local = course->transform().inverseTransformPoint(at);
                why << " (" << local.x << ", " << local.y << ", " << local.z << " in the course's frame)";
            }
            if (revivedAt.empty() || !revives || !revives->revivePosition)
                why << " before any revive";
            else
                why << " after the revive at \"" << revives->revivePosition->name() << "\"";
            return why.str();
        }

        revivedAt.push_back(revives->revivePosition->id());
        const auto water = waterNear(driven->transform().position());
        if (!water) return "no open water near the truck to drop it in";
        driven->transform().setPosition(*water);
        if (auto* body = driven->getComponent<engine::RigidBody>()) body->setVelocity(engine::Vec3(0.0f));
        const bool offered = context.runUntil(
            [&] {
                engine::GameObject* button = world.find("Revive");
                return !level || (level->finished() && button && button->activeInHierarchy());
            },
            8.0);
        if (!level) return std::nullopt;
        if (!offered) return "the water did not end the run with a revive on offer";
        if (level->outcome() != GameManager::Outcome::Failed) return std::nullopt;
        // As a player would: once the panel's buttons have popped in.
        context.runFor(1.0);
        if (!level) return std::nullopt;
        if (auto why = engine::tapControl(context, "Revive")) return why;
    }
}

}  // namespace

void addDrivingScriptCommands(engine::ScriptRunner& runner) {
    runner.addCommand({"overview-camera", 0, 0, "overview-camera", {},
                       [](const engine::ScriptLine&, engine::ScriptContext& context) { return overviewCamera(context); }});
    runner.addCommand({"tip-load", 0, 0, "tip-load", {},
                       [](const engine::ScriptLine&, engine::ScriptContext& context) { return tipLoad(context); }});
    runner.addCommand({"autodrive", 1, 2, "autodrive SECONDS [revive]",
                       [](const engine::ScriptLine& line) -> engine::ScriptResult {
                           if (!engine::parseSeconds(line.args[0].text))
                               return engine::notSecondsReason(line.args[0].text);
                           if (line.args.size() > 1 && line.args[1].text != "revive")
                               return "'" + line.args[1].text + "' is not 'revive'";
                           return std::nullopt;
                       },
                       [](const engine::ScriptLine& line, engine::ScriptContext& context) {
                           return autodrive(context, *engine::parseSeconds(line.args[0].text), line.args.size() > 1);
                       }});
}
