#pragma once
// Script commands that check and show the driving camera:
//   camera-watch                 from now on, every frame, measure the eye against the truck (CameraWatch)
//   expect-camera-clear METRES [SPEED]
//                                no watched frame had the eye nearer than METRES to the truck's box, or
//                                static scenery between the eye and the truck, or (with SPEED) the eye
//                                moving faster than SPEED m/s from the frame before, seen from the truck
//                                (the view jumping); prints what was watched
//   expect-camera-elevation LOWEST HIGHEST
//                                the eye stands LOWEST to HIGHEST degrees above the truck's horizon, seen
//                                from the middle of the truck
//   autodrive-until airborne|landed|z=Z SECONDS
//                                the autopilot drives until the truck has been in the air a moment, has
//                                come down after a jump, or has reached Z metres along the course's frame,
//                                and drives on after (the view at a moment of the run, for a screenshot)

namespace engine {
class ScriptRunner;
}

void addCameraScriptCommands(engine::ScriptRunner& runner);
