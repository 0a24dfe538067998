/*
 * Holds an on/off state, shows it by enabling or disabling a graphic, and notifies listeners only
 * when setIsOn() changes it.
 */
#include "engine/ui/Toggle.h"

namespace engine::ui {

void Toggle::setIsOn(bool on) {
    if (on == isOn_) return;
    isOn_ = on;
    showGraphic();
    // Invoked last, so listeners find the new state and graphic in place.
    onValueChanged_.invoke(on);
}

void Toggle::setIsOnWithoutNotify(bool on) {
    isOn_ = on;
    showGraphic();
}

void Toggle::setGraphic(Graphic* graphic) {
    graphic_ = graphic;
    showGraphic();
}

void Toggle::showGraphic() {
    if (Graphic* g = graphic_.get()) g->setEnabled(isOn_);
}

}  // namespace engine::ui
