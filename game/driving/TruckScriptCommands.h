#pragma once
// Script commands about how the player's truck stands: `expect-upright` checks that it stands on its
// wheels with its roof up (its up within about 45 degrees of the vertical, two wheels or more on the
// ground: one may be up on a kerb or a bump), and fails saying how it lies otherwise, so a script can
// drive into something and check that the truck was not tipped over.

namespace engine {
class ScriptRunner;
}

void addTruckScriptCommands(engine::ScriptRunner& runner);
