#pragma once
// The script command `autodrive SECONDS [revive | player [delay=S] [attempts=N]]`: the autopilot drives
// the player's truck from where it stands until the level's outcome is decided, or fails the script if
// none came within SECONDS of real time.
// - `revive` drives from every revive point: once past each one (the course start included) the truck
//   is dropped into the water, the fail panel's revive is taken and it drives on; a crash of its own fails.
// - `player` drives as a person on the phone's buttons (vehicle/ButtonPlayer.h), reacting `delay`
//   seconds late (0.25 by default); after a crash it takes the revive as a player would, up to
//   `attempts` tries in all (1 by default; each revive is one more), and fails if none reached the finish.
//   It logs "autodrive: finished on attempt K of N" when it finishes.

#include <optional>
#include <string>

#include "vehicle/ButtonPlayer.h"
#include "engine/core/ScriptRunner.h"

namespace engine {
class World;
}
namespace vehicle {
class Autopilot;
class VehicleController;
}  // namespace vehicle

struct AutodriveOrder {
    double seconds = 0.0;
    bool revive = false;
    bool player = false;
    double reactionSeconds = 0.25;
    int attempts = 1;
    // The way's own speeds taken this many times over (1 to 2); the hazards' timing and the truck's
    // own top speed still hold it back.
    double pace = 1.0;
};

// The truck's autopilot (added when it has none), engaged from where the truck stands along the course's
// way, timing the moving hazards; `player` ties it to what a person on the buttons can do. Null when the
// scene has no way to drive.
vehicle::Autopilot* engageOnCourse(engine::World& world, vehicle::VehicleController& truck,
                                   std::optional<vehicle::PlayerLimits> player = std::nullopt, double pace = 1.0);

// The order a script line gives, or why it gives none.
std::optional<AutodriveOrder> parseAutodrive(const engine::ScriptLine& line, std::string& why);
engine::ScriptResult autodrive(engine::ScriptContext& context, const AutodriveOrder& order);
