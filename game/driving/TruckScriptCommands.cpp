#include "driving/TruckScriptCommands.h"

#include <sstream>

#include "vehicle/VehicleController.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/ScriptRunner.h"
#include "engine/core/World.h"

namespace {

// The least height of the truck's up direction (a unit vector), and the fewest wheels on the ground, for
// it to stand upright.
constexpr float kUprightUp = 0.7f;
constexpr int kWheelsDown = 2;

engine::ScriptResult expectUpright(engine::ScriptContext& context) {
    const auto* truck = context.engine().world().findObjectOfType<vehicle::VehicleController>();
    if (!truck) return "there is no truck in this scene";
    const float up = truck->transform().up().y;
    const int wheels = truck->wheelsOnGround();
    if (up >= kUprightUp && wheels >= kWheelsDown) return std::nullopt;
    std::ostringstream why;
    why << "the truck is not upright: its up points " << up << " of the way up, " << wheels
        << " of 4 wheels on the ground";
    return why.str();
}

}  // namespace

void addTruckScriptCommands(engine::ScriptRunner& runner) {
    runner.addCommand({"expect-upright", 0, 0, "expect-upright", {},
                       [](const engine::ScriptLine&, engine::ScriptContext& context) {
                           return expectUpright(context);
                       }});
}
