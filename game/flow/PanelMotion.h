#pragma once
// What both scenes' controllers do with their panels: show or hide one that may be gone, play its
// tween toward its end or back to its start, and click as a button is pressed.

#include <vector>

#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace engine {
class World;
}

namespace flow {

using PanelRef = engine::Ref<engine::GameObject>;

inline void show(const PanelRef& panel, bool visible) {
    if (panel) panel->setActive(visible);
}

// Plays the panel's tween of that kind forward (to its end value) or backward, from where it is.
template <class Tween>
void playTween(const PanelRef& panel, bool forward) {
    if (!panel) return;
    if (auto* tween = panel->getComponent<Tween>()) {
        tween->setEnabled(true);
        forward ? tween->playForward() : tween->playBackward();
    }
}

template <class Tween>
void playTweens(const std::vector<PanelRef>& panels, bool forward) {
    for (const PanelRef& panel : panels) playTween<Tween>(panel, forward);
}

// The click of a button press, through the scene's sound switches (silent without a sound manager).
void playClick(engine::World& world);

}  // namespace flow
