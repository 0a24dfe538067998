#pragma once
// The first drive's hint, worded for the control scheme in use: on the tutorial panel's message.

#include <string>

#include "engine/core/Component.h"

class TutorialText : public engine::Behaviour<TutorialText> {
public:
    // The hint for a saved scheme number (0 buttons, 1 tilt, 2 wheel, 3 joystick; others as 0).
    static std::string hintFor(int scheme);

    void onEnable() override;
};
