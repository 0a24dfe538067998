#pragma once
namespace engine {
class ScriptRunner;
// wait, frames, set-pref, expect-pref, expect-no-pref, expect-scene, expect-timescale, clock-advance, quit.
void addCoreScriptCommands(ScriptRunner& runner);
}  // namespace engine
