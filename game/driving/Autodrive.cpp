#include "driving/Autodrive.h"

#include <algorithm>
#include <sstream>
#include <vector>

#include "vehicle/Autopilot.h"
#include "vehicle/VehicleController.h"
#include "driving/CourseGuidePath.h"
#include "driving/GameManager.h"
#include "driving/HazardTiming.h"
#include "driving/obstacles.h"
#include "driving/reviveManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/ui/UiScriptCommands.h"

namespace {

// The most tries a player run may be given: a level is meant to be finished within a few.
constexpr int kMostAttempts = 20;

// A point of open water near the truck, where a truck dropped from a little above falls into the sea:
// the first of a ring of candidates, ever wider, whose way down meets a hazard before anything else.
// Whether open sea lies under `above`, straight down.
bool seaUnder(const engine::Vec3& above, engine::Vec3& surface) {
    engine::RaycastHit hit;
    if (!engine::Physics::raycast(above, {0, -1, 0}, 200.0f, hit) || !hit.collider) return false;
    const engine::GameObject& object = hit.collider->gameObject();
    surface = hit.point;
    return object.getComponent<obstacles>() && object.tag() == kGroundTag;
}

// Open water near `at`, clear of anything a truck dropped there could rest on (the face of a ramp, a
// deck's pillars) for a truck's length round it.
std::optional<engine::Vec3> waterNear(const engine::Vec3& at) {
    constexpr float kClear = 4.0f;
    for (float radius = 30.0f; radius <= 240.0f; radius += 15.0f)
        for (int i = 0; i < 12; ++i) {
            const float angle = glm::radians(30.0f * static_cast<float>(i));
            const engine::Vec3 above = at + engine::Vec3(std::sin(angle) * radius, 40.0f, std::cos(angle) * radius);
            engine::Vec3 surface, aside;
            if (!seaUnder(above, surface)) continue;
            bool clear = true;
            for (const engine::Vec3& offset : {engine::Vec3(kClear, 0, 0), engine::Vec3(-kClear, 0, 0),
                                               engine::Vec3(0, 0, kClear), engine::Vec3(0, 0, -kClear)})
                clear = clear && seaUnder(above + offset, aside);
            if (clear) return surface + engine::Vec3(0, 1.5f, 0);
        }
    return std::nullopt;
}

// Where the truck crashed, in the world and in the course's frame, and after which revive.
std::string crashReport(const vehicle::VehicleController& truck, GameManager& level, const reviveManager* revives,
                        bool revived) {
    std::ostringstream why;
    const engine::Vec3 at = truck.transform().position();
    why << "the truck crashed at " << at.x << ", " << at.y << ", " << at.z;
    if (engine::GameObject* course = level.course()) {
        const engine::Vec3 local = course->transform().inverseTransformPoint(at);
        why << " (" << local.x << ", " << local.y << ", " << local.z << " in the course's frame)";
    }
    if (!revived || !revives || !revives->revivePosition)
        why << " before any revive";
    else
        why << " after the revive at \"" << revives->revivePosition->name() << "\"";
    return why.str();
}

}  // namespace

vehicle::Autopilot* engageOnCourse(engine::World& world, vehicle::VehicleController& truck,
                                   std::optional<vehicle::PlayerLimits> player, double pace) {
    auto path = currentGuidePath(world);
    if (path.empty()) return nullptr;
    for (vehicle::GuidePoint& point : path) point.speed *= static_cast<float>(pace);
    auto* pilot = truck.getComponent<vehicle::Autopilot>();
    if (!pilot) pilot = &truck.gameObject().addComponent<vehicle::Autopilot>();
    pilot->drivesAs(player);
    // From where the truck stands now, along the way (after a revive, from its checkpoint on).
    pilot->engageFrom(path, truck.transform().position(), truck.transform().forward());
    timeHazards(*pilot, world, path);
    return pilot;
}

std::optional<AutodriveOrder> parseAutodrive(const engine::ScriptLine& line, std::string& why) {
    AutodriveOrder order;
    const auto seconds = engine::parseSeconds(line.args[0].text);
    if (!seconds) {
        why = engine::notSecondsReason(line.args[0].text);
        return std::nullopt;
    }
    order.seconds = *seconds;
    size_t first = 1;
    std::string mode = "the autopilot";
    if (line.args.size() > 1 && line.args[1].text.find('=') == std::string::npos) {
        mode = line.args[1].text;
        order.revive = mode == "revive";
        order.player = mode == "player";
        if (!order.revive && !order.player) {
            why = "'" + mode + "' is neither 'revive' nor 'player'";
            return std::nullopt;
        }
        first = 2;
    }
    for (size_t i = first; i < line.args.size(); ++i) {
        const std::string& setting = line.args[i].text;
        const size_t equals = setting.find('=');
        const std::string name = setting.substr(0, equals), value = equals == std::string::npos ? "" : setting.substr(equals + 1);
        const auto number = engine::parseNumber(value);
        if (name == "pace" && number && *number >= 1.0 && *number <= 2.0) {
            order.pace = *number;
        } else if (order.player && name == "delay" && engine::parseSeconds(value) && *engine::parseSeconds(value) <= 2.0) {
            order.reactionSeconds = *engine::parseSeconds(value);
        } else if (order.player && name == "attempts" && engine::parseInt32(value) && *engine::parseInt32(value) >= 1 &&
                   *engine::parseInt32(value) <= kMostAttempts) {
            order.attempts = *engine::parseInt32(value);
        } else {
            why = "'" + setting + "' is not a setting of " + mode + " (" +
                  (order.player ? "delay=SECONDS up to 2, attempts=N from 1 to 20, " : "") + "pace=1 to 2)";
            return std::nullopt;
        }
    }
    return order;
}

engine::ScriptResult autodrive(engine::ScriptContext& context, const AutodriveOrder& order) {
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
        if (!order.revive || !revives || !revives->revivePosition || !driven) return false;
        const engine::ObjectId point = revives->revivePosition->id();
        if (std::find(revivedAt.begin(), revivedAt.end(), point) != revivedAt.end()) return false;
        // Clear of the point, on the way on.
        return glm::distance(driven->transform().position(), revives->revivePosition->transform().position()) > 6.0f;
    };
    // The fail panel's revive, taken as a player would once its buttons have popped in.
    auto takeRevive = [&]() -> engine::ScriptResult {
        const bool offered = context.runUntil(
            [&] {
                engine::GameObject* button = world.find("Revive");
                return !level || (level->finished() && button && button->activeInHierarchy());
            },
            8.0);
        if (!level) return std::nullopt;
        if (!offered) return "the run ended with no revive on offer";
        if (level->outcome() != GameManager::Outcome::Failed) return std::nullopt;
        context.runFor(1.0);
        if (!level) return std::nullopt;
        return engine::tapControl(context, "Revive");
    };
    int attempt = 1;
    const double deadline = context.engine().clock().realtime() + order.seconds;
    while (true) {
        if (!driven || !level) return std::nullopt;
        auto* pilot = engageOnCourse(world, *driven,
                                     order.player ? std::optional(vehicle::PlayerLimits{order.reactionSeconds}) : std::nullopt,
                                     order.pace);
        if (!pilot) return "this level has no way to the finish";
        const double left = deadline - context.engine().clock().realtime();
        const bool stopped =
            left > 0 && context.runUntil([&] { return !level || level->finished() || reviveDue(); }, left);
        if (engine::Ref<vehicle::Autopilot> still(pilot); still) still->disengage();
        if (context.quitRequested() || !level || !driven) return std::nullopt;
        if (!stopped) {
            std::ostringstream why;
            const engine::Vec3 at = driven->transform().position();
            why << "no outcome after " << order.seconds << " s (the truck stopped at " << at.x << ", " << at.z << ")";
            return why.str();
        }
        if (level->finished() && level->outcome() != GameManager::Outcome::Failed) {
            if (order.player)
                engine::Log::info("autodrive: finished on attempt " + std::to_string(attempt) + " of " +
                                  std::to_string(order.attempts));
            return std::nullopt;
        }
        if (level->finished()) {
            // A crash of the autopilot's own fails `revive`; a player has the attempts it was given.
            const std::string report = crashReport(*driven, *level, revives.get(), attempt > 1 || !revivedAt.empty());
            if (!order.player) {
                if (!order.revive) return std::nullopt;
                return report;
            }
            if (attempt >= order.attempts)
                return report + " (attempt " + std::to_string(attempt) + " of " + std::to_string(order.attempts) + ")";
            engine::Log::info("autodrive: attempt " + std::to_string(attempt) + ": " + report);
            ++attempt;
            if (auto why = takeRevive()) return why;
            continue;
        }

        revivedAt.push_back(revives->revivePosition->id());
        const auto water = waterNear(driven->transform().position());
        if (!water) return "no open water near the truck to drop it in";
        driven->transform().setPosition(*water);
        if (auto* body = driven->getComponent<engine::RigidBody>()) body->setVelocity(engine::Vec3(0.0f));
        if (auto why = takeRevive()) return why;
    }
}
