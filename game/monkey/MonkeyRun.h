#pragma once
// The monkey: random play over every scene, headless, to find crashes and broken rules that no
// scripted path reaches. It taps the controls a player can reach (and random points), drags, holds the
// driving keys, and now and then switches scene, so the menu, the driving scene and the effects
// preview all get played. After every frame it checks the game's invariants:
//   - the coin balance is never negative;
//   - at most one result panel (complete, fail, all levels done) is up;
//   - the time scale is 0 or 1, except in the effects preview's slow motion;
//   - no error line went to the log.
// The same seed plays the same run. Script command:
//   monkey SECONDS [SEED]    plays for SECONDS of running time (real time, simulated when headless)

#include <cstdint>
#include <optional>
#include <string>

namespace engine {
class Engine;
class ScriptRunner;
}  // namespace engine

// The first broken invariant in the engine's current state, or nullopt. `errorLines` is how many error
// lines the log has carried since the run began; `sceneStarted` is false on the frame a scene came in,
// before its start callbacks have run (they set the time scale).
std::optional<std::string> monkeyInvariantBroken(engine::Engine& engine, int errorLines, bool sceneStarted = true);

void addMonkeyScriptCommands(engine::ScriptRunner& runner);
