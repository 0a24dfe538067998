#pragma once
// A control that takes presses (Button, Toggle). The UI system routes presses to it and asks it to
// act on a click: a release over the same control that was pressed. A control that is not
// interactable, or disabled, takes the press (nothing below it gets it) and does nothing.
//
// Its look: the target graphic (by default the graphic on its own object) is tinted with the normal,
// pressed or disabled colour.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

struct ControlColors {
    Vec4 normal{1.0f};
    Vec4 pressed{0.78f, 0.78f, 0.78f, 1.0f};
    Vec4 disabled{0.72f, 0.72f, 0.72f, 0.55f};
};

class Selectable : public Component {
public:
    bool interactable() const { return interactable_; }
    void setInteractable(bool interactable) {
        interactable_ = interactable;
        refreshLook();
    }
    // Interactable, enabled and on an active object.
    bool acceptsClicks() const { return interactable_ && isActiveAndEnabled(); }

    Graphic* targetGraphic() const;
    void setTargetGraphic(Graphic* graphic) { target_ = graphic; }
    const ControlColors& colors() const { return colors_; }
    void setColors(const ControlColors& colors) { colors_ = colors; }

    // Held down by a finger that is still over it (the pressed look).
    bool pressed() const { return pressed_; }
    void setPressed(bool pressed) {
        pressed_ = pressed;
        refreshLook();
    }
    // Sets the target graphic's tint for the current state; the UI system calls it every frame.
    void refreshLook();

    // A press released over this control. Does nothing unless it accepts clicks.
    void click();

protected:
    Selectable() = default;
    Selectable(const Selectable&) = default;
    virtual void clicked() = 0;

private:
    bool interactable_ = true;
    bool pressed_ = false;
    Ref<Graphic> target_;
    ControlColors colors_;
};

}  // namespace engine::ui
