#pragma once
// Script commands of the driving scene: `autodrive S` lets the autopilot drive the player's truck until
// the level's outcome is decided or S seconds of real time pass (failing if no outcome came);
// `overview-camera` looks down on the whole level from high above (for the contact sheet).

namespace engine {
class ScriptRunner;
}

void addDrivingScriptCommands(engine::ScriptRunner& runner);
