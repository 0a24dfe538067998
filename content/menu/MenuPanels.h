#pragma once
// The menu's screens, one builder per panel group, each wiring what it makes into the controller's
// fields and naming every control after the operation it triggers. Later builders draw on top.

#include "menu/MenuPictures.h"

namespace engine {
class GameObject;
}
class Carselection;
class MainMenuController;

namespace content::menu {

// The main menu: title, Play, the coin badge and the bottom buttons.
void buildMainMenu(engine::GameObject& canvas, MainMenuController& menu);
// The garage (`vehiclepanel`) with the showcase's controls, the not-enough-coins popup, and the
// `CarSelect` panel with its modes and the menu's own truck stepper.
void buildGarage(engine::GameObject& canvas, MainMenuController& menu, Carselection& showcase);
// The stepper's price badge of the catalog's truck `index`: its paint, with `index` coin stacks.
BadgeLook truckPriceBadge(int index);
// The level select with its hundred buttons in two sliding groups, and the loading screen.
void buildLevelSelect(engine::GameObject& canvas, MainMenuController& menu);
void buildLoading(engine::GameObject& canvas, MainMenuController& menu);
// Settings: control schemes, the sound switches, the privacy and promotion links.
void buildSettings(engine::GameObject& canvas, MainMenuController& menu);
// The video offer, the no-video popup and the exit dialog.
void buildPopups(engine::GameObject& canvas, MainMenuController& menu);
// The rate-the-game prompt with its two follow-up panels, and the splash screen.
void buildRating(engine::GameObject& canvas, MainMenuController& menu);
void buildSplash(engine::GameObject& canvas, MainMenuController& menu);

}  // namespace content::menu
