#pragma once
// Script commands that put the player's truck against the course's hazards and check the contact as
// the player sees it:
//   place-truck-at-hazard N BACK [ASIDE]   stands the truck at rest on the road, BACK metres short of
//                         the course's Nth hazard (every obstacle but a load and the sea, in the order
//                         the way meets them), ASIDE metres to the right of the way, facing along it
//   watch-hazards         from now on, after every frame, measures how deep the hazards reach into
//                         the truck where they are drawn (HazardReachWatch)
//   expect-hazards-clear METRES   fails if a hazard has reached deeper than METRES into one of the
//                         truck's solid colliders in any frame watched; it logs the deepest reach

namespace engine {
class ScriptRunner;
}

void addHazardContactCommands(engine::ScriptRunner& runner);
