#pragma once
// What both scenes' controllers do with their panels: show or hide one that may be gone, play its
// tween toward its end or back to its start, and click as a button is pressed.

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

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

// A popup's closing tween plays this long (game time) before the popup is put away.
inline constexpr double kPopupCloseSeconds = 0.7;
// A page that slides out is put away, and the next one shown, after this long.
inline constexpr double kPageHandOverSeconds = 0.5;

// Waits out a popup's closing tween, then hides the popup.
engine::Routine hideAfterClosing(PanelRef popup);

}  // namespace flow
