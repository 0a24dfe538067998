#pragma once
// An on/off switch (a check box, a sound switch). A click flips it. Its graphic (a check mark) is
// shown while it is on. Setting the state runs the onValueChanged listeners with the new state, only
// when the state changes; setIsOnWithoutNotify sets it silently (when loading saved settings).

#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine::ui {

class Toggle : public Behaviour<Toggle, Selectable> {
public:
    Toggle() = default;
    explicit Toggle(bool isOn) : isOn_(isOn) {}

    bool isOn() const { return isOn_; }
    void setIsOn(bool on);
    void setIsOnWithoutNotify(bool on);

    Graphic* graphic() const { return graphic_.get(); }
    void setGraphic(Graphic* graphic);

    UiEvent<bool>& onValueChanged() { return onValueChanged_; }

    void awake() override { showGraphic(); }

protected:
    void clicked() override { setIsOn(!isOn_); }

private:
    void showGraphic();
    bool isOn_ = false;
    Ref<Graphic> graphic_;
    UiEvent<bool> onValueChanged_;
};

}  // namespace engine::ui
