#pragma once
// Script commands that play input through the same queue as real events:
//   drag DX DY [S]   a touch pressed at the window centre, moved by DX,DY pixels evenly over S seconds
//                    of real time (default 0.5), then released; frames run meanwhile
//   hold gas|brake|left|right S   holds Up/Down/Left/Right for S seconds of real time while frames run
// Both need an InputSystem on the engine the script runs.

namespace engine {

class ScriptRunner;

void addInputScriptCommands(ScriptRunner& runner);

}  // namespace engine
