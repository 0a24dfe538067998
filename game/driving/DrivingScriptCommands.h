#pragma once
// Script commands of the driving scene: `autodrive S` lets the autopilot drive the player's truck until
// the level's outcome is decided or S seconds of real time pass (failing if no outcome came).

namespace engine {
class ScriptRunner;
}

void addDrivingScriptCommands(engine::ScriptRunner& runner);
