#pragma once
// Script commands of the driving scene: `autodrive` (Autodrive.h) lets the autopilot drive the player's
// truck until the level's outcome is decided; `overview-camera` looks down on the whole level from high
// above (for the contact sheet); `tip-load` throws what rides on the bed off it.

namespace engine {
class ScriptRunner;
}

void addDrivingScriptCommands(engine::ScriptRunner& runner);
