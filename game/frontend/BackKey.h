#pragma once
// The back key (Escape on a desktop, the phone's back key, which the platform maps onto it) presses
// the close control of the topmost open layer, as phone players expect: a popup closes, a panel goes
// back, the main menu asks whether to leave, a level pauses. A full-screen advert is above them all:
// while one is up, Back closes it (once its close control shows) and reaches nothing beneath.
//
// Layers are listed topmost first. A layer that is open but whose control cannot be pressed just now
// (a panel still sliding, a dialog that must be answered) takes the key and does nothing, so Back
// never reaches a layer hidden beneath the one on top.

#include <vector>

#include "engine/core/Component.h"

namespace engine::ui {
class Button;
}

class BackKey : public engine::Behaviour<BackKey> {
public:
    struct Layer {
        engine::Ref<engine::GameObject> open;      // the layer counts while this is active in the scene
        engine::Ref<engine::ui::Button> close;     // pressed by Back; empty: Back does nothing here
    };
    std::vector<Layer> layers;

    void update() override;
    // What one press of Back does now (also for checks).
    void pressBack();
};
