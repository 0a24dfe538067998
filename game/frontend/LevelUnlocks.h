#pragma once
// On each level button: the button's index in the menu's level list (overwritten by the menu at every
// start). A press hands the level number (index + 1) and the button to the scene's LevelChooser (the
// menu controller), which decides from the button's lock overlay whether the level opens.

#include "engine/core/Component.h"

// Who opens a level chosen on a level button; the buttons know it only by this.
class LevelChooser : public engine::Component {
public:
    virtual void LevelSelect(int no, engine::GameObject* button) = 0;
};

class LevelUnlocks : public engine::Behaviour<LevelUnlocks> {
public:
    int levelNo = 0;

    void levelSelect();
};
