/*
 * Tints a target graphic by state, where disabled outranks pressed, and forwards a click to
 * clicked() only while acceptsClicks() holds.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"

namespace engine::ui {

// Falls back to a Graphic on the same object when target_ yields none.
Graphic* Selectable::targetGraphic() const {
    if (Graphic* g = target_.get()) return g;
    return gameObject().getComponent<Graphic>();
}

void Selectable::refreshLook() {
    Graphic* target = targetGraphic();
    if (!target) return;
    if (!interactable_) target->setTint(colors_.disabled);
    else if (pressed_) target->setTint(colors_.pressed);
    else target->setTint(colors_.normal);
}

void Selectable::click() {
    if (acceptsClicks()) clicked();
}

}  // namespace engine::ui
