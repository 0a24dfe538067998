#pragma once
// Script commands that work the UI as a player would, and look at the scene:
//   tap NAME                  presses the active, interactable, topmost control (Button or Toggle) of
//                             that name: a touch at its centre through the input queue, a frame, the
//                             release, a frame. Fails when there is none, it is not interactable,
//                             something covers its centre, or the press did not reach it.
//   toggle NAME               the same for a Toggle; fails unless the toggle flipped
//   list-controls             prints the active controls topmost first: name, kind, interactable, rect
//   expect-active NAME        an active object of that name exists
//   expect-inactive NAME      objects of that name exist and none is active
//   expect-text NAME TEXT     the first active Text of that name reads TEXT
//   expect-fill NAME LOW HIGH the first active image of that name is filled LOW to HIGH (0 to 1): how
//                             far a progress bar or a count-down stands
//   dump-scene FILE           writes the live scene as JSON lines (see SceneDump.h)
// tap and toggle need an InputSystem and a ui::UiSystem on the engine the script runs.

#include <optional>
#include <string>

namespace engine {

class ScriptContext;
class ScriptRunner;

void addUiScriptCommands(ScriptRunner& runner);

// What `tap NAME` does, for commands that work the UI on their way: nullopt once the press reached the
// control, else why not.
std::optional<std::string> tapControl(ScriptContext& context, const std::string& name);

}  // namespace engine
