#pragma once
// A level pauses when the game goes to the background (a phone's home button, a hidden tab, the
// page covered while the phone stands upright): the player comes back to the pause panel, not to a
// truck that drove on unseen. It presses the driving screen's pause control, so the pause is the one
// a finger makes; where that control is not there to press (a result panel, the pause panel already
// up, the loading screen) the level is already waiting and nothing changes.

#include "engine/core/Component.h"

namespace engine::ui {
class Button;
}

class PauseWhenHidden : public engine::Behaviour<PauseWhenHidden> {
public:
    engine::Ref<engine::ui::Button> pauseButton;

    void onApplicationPause(bool paused) override;
};
