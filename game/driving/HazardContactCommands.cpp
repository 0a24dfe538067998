/*
 * Stands the truck before a chosen hazard and tests how deep hazards cut into it, as commands a
 * script runs by name. Where a command takes arguments, one lambda checks their text and a second
 * parses them again and calls the function that does the work. An empty result means success and a
 * string gives the reason for failure. The measurement lives in a HazardReachWatch on the truck,
 * so watching has to come before expecting.
 */
#include "driving/HazardContactCommands.h"

#include <cmath>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "vehicle/VehicleController.h"
#include "driving/CourseGuidePath.h"
#include "driving/HazardReachWatch.h"
#include "driving/obstacles.h"
#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ScriptRunner.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"

namespace {

// A revive sets the truck down this far above the road, to settle onto its wheels.
constexpr float kSetDownHeight = 0.7f;
// The road is looked for from this high above the way.
constexpr float kLookDownFrom = 2.5f;

// The top of what the truck can stand on below `above`: the first thing hit that is no hazard.
// Cast from a little above the way, under a hammer's frame or a crusher's gantry.
std::optional<engine::Vec3> groundBelow(engine::Vec3 above) {
    // Stacked hazard colliders are passed one at a time; after eight hazard hits the search gives
    // up and reports no ground.
    for (int tries = 0; tries < 8; ++tries) {
        engine::RaycastHit hit;
        if (!engine::Physics::raycast(above, {0, -1, 0}, 60.0f, hit) || !hit.collider) return std::nullopt;
        if (!hit.collider->getComponentInParent<obstacles>()) return hit.point;
        // Restart 1 cm under the surface just hit, so the next cast does not meet the same point:
        // a hit at height 3.0 goes on from 2.99.
        above = hit.point - engine::Vec3(0, 0.01f, 0);
    }
    return std::nullopt;
}

engine::ScriptResult placeTruckAtHazard(engine::ScriptContext& context, int number, float back, float aside) {
    engine::World& world = context.engine().world();
    auto* truck = world.findObjectOfType<vehicle::VehicleController>();
    if (!truck) return "there is no truck in this scene";
    const std::vector<obstacles*> hazards = courseHazards(world);
    // Hazards are numbered from 1, so three of them accept 1 to 3 and an empty course refuses
    // every number. The test for less than 1 comes first because a negative number cast to size_t
    // would turn huge.
    if (number < 1 || static_cast<size_t>(number) > hazards.size())
        return "this course has " + std::to_string(hazards.size()) + " hazards, not a hazard " + std::to_string(number);
    const obstacles& hazard = *hazards[static_cast<size_t>(number - 1)];
    const engine::Vec3 at = hazard.transform().position();
    const auto near = nearestOnWay(currentGuidePath(world), at);
    if (!near) return "this level has no way to stand on";
    const engine::Vec3 forward = near->forward;
    const engine::Vec3 right(forward.z, 0.0f, -forward.x);
    // With the way's point at (0, 0, 100) and forward (0, 0, 1), BACK 12 and ASIDE 2 give (2, 0,
    // 88). A negative BACK lands beyond the hazard, a negative ASIDE to the left.
    const engine::Vec3 spot = near->point - forward * back + right * aside;
    const auto ground = groundBelow(spot + engine::Vec3(0, kLookDownFrom, 0));
    if (!ground) return "there is no road to stand on there";
    engine::Transform& t = truck->transform();
    t.setPosition(*ground + engine::Vec3(0, kSetDownHeight, 0));
    // Yaw is measured from +z toward +x: forward (0, 0, 1) gives 0 degrees and (1, 0, 0) gives 90.
    // Pitch and roll are zeroed, so a tipped truck comes back upright.
    t.setEulerAngles({0, glm::degrees(std::atan2(forward.x, forward.z)), 0});
    // Moving the transform leaves the body's speed and spin as they were; without this the truck
    // would carry them on from its new place.
    if (auto* body = truck->getComponent<engine::RigidBody>()) {
        body->setVelocity(engine::Vec3(0.0f));
        body->setAngularVelocity(engine::Vec3(0.0f));
    }
    std::ostringstream line;
    const engine::Vec3 now = t.position();
    line << "truck set down " << back << " m short of hazard " << number << ", " << aside << " m aside, at " << now.x
         << ", " << now.y << ", " << now.z << " (" << hazard.gameObject().name()
         << (hazard.getComponent<engine::Animator>() ? ", moving" : ", standing") << ", at " << at.x << ", " << at.y
         << ", " << at.z << ")";
    engine::Log::info(line.str());
    context.runFrame();
    return std::nullopt;
}

engine::ScriptResult watchHazards(engine::ScriptContext& context) {
    auto* truck = context.engine().world().findObjectOfType<vehicle::VehicleController>();
    if (!truck) return "there is no truck in this scene";
    // Added once only: a repeated watch-hazards keeps the running watch and the deepest reach it
    // already holds.
    if (!truck->getComponent<HazardReachWatch>()) truck->gameObject().addComponent<HazardReachWatch>();
    return std::nullopt;
}

engine::ScriptResult expectHazardsClear(engine::ScriptContext& context, float metres) {
    auto* truck = context.engine().world().findObjectOfType<vehicle::VehicleController>();
    const auto* watch = truck ? truck->getComponent<HazardReachWatch>() : nullptr;
    if (!watch) return "nothing watches the hazards: watch-hazards first";
    const HazardReachWatch::Reach& deepest = watch->deepest();
    std::ostringstream line;
    line << "the deepest a hazard reached into the truck: " << deepest.depth << " m";
    // At depth 0 no reach was ever recorded, so the names are still empty and are left out.
    if (deepest.depth > 0.0f)
        line << " (" << deepest.hazard << " into the truck's " << deepest.part << ", frame " << deepest.frame << ")";
    engine::Log::info(line.str());
    // A reach equal to the limit passes: 0.03 against 0.03 is fine, while 0.05 fails and returns
    // the logged line with the limit added.
    if (deepest.depth <= metres) return std::nullopt;
    return line.str() + ", more than " + std::to_string(metres) + " m";
}

// An absent argument passes, which is what lets ASIDE be left off.
engine::ScriptResult checkNumber(const engine::ScriptLine& line, size_t index) {
    if (index < line.args.size() && !engine::parseNumber(line.args[index].text))
        return "'" + line.args[index].text + "' is not a number";
    return std::nullopt;
}

// Dereferences the parse without testing it, so checkNumber must have accepted the same index
// first.
float numberAt(const engine::ScriptLine& line, size_t index, float absent = 0.0f) {
    return index < line.args.size() ? static_cast<float>(*engine::parseNumber(line.args[index].text)) : absent;
}

}  // namespace

void addHazardContactCommands(engine::ScriptRunner& runner) {
    runner.addCommand({"place-truck-at-hazard", 2, 3, "place-truck-at-hazard N BACK [ASIDE]",
                       [](const engine::ScriptLine& line) -> engine::ScriptResult {
                           // The run step dereferences this same parse, so text that is no 32-bit
                           // integer has to be turned away here.
                           if (!engine::parseInt32(line.args[0].text))
                               return "'" + line.args[0].text + "' is not a hazard's number";
                           if (auto why = checkNumber(line, 1)) return why;
                           return checkNumber(line, 2);
                       },
                       [](const engine::ScriptLine& line, engine::ScriptContext& context) {
                           return placeTruckAtHazard(context, *engine::parseInt32(line.args[0].text), numberAt(line, 1),
                                                     numberAt(line, 2));
                       }});
    runner.addCommand({"watch-hazards", 0, 0, "watch-hazards", {},
                       [](const engine::ScriptLine&, engine::ScriptContext& context) { return watchHazards(context); }});
    runner.addCommand({"expect-hazards-clear", 1, 1, "expect-hazards-clear METRES",
                       [](const engine::ScriptLine& line) { return checkNumber(line, 0); },
                       [](const engine::ScriptLine& line, engine::ScriptContext& context) {
                           return expectHazardsClear(context, numberAt(line, 0));
                       }});
}
