#pragma once
// The menu's 3D world: a night-time showroom with the garage turntable holding the eight trucks, a
// side pad for the menu stepper's display trucks, the menu camera with its idle swing
// ("RotatingAnimCaam"), the rest orientation it turns to (`startMarker`) and the garage lights (`cam2`).

#include <vector>

namespace engine {
class GameObject;
class World;
}  // namespace engine
class Carselection;
class MainMenuController;

namespace content::menu {

// Builds the showroom and wires the camera, the marker, the garage lights and the stepper's trucks
// into `menu`; returns the showcase component on the turntable (its trucks wired, one per catalog
// entry).
Carselection& buildShowroom(engine::World& world, MainMenuController& menu);

}  // namespace content::menu
