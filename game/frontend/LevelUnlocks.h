#pragma once
// On each level button: the button's index in the menu's level list (overwritten by the menu at every
// start). A press hands the level number (index + 1) and the button to the menu controller, which
// decides from the button's lock overlay whether the level opens.

#include "engine/Component.h"

class LevelUnlocks : public engine::Behaviour<LevelUnlocks> {
public:
    int levelNo = 0;

    void levelSelect();
};
