/*
 * Puts the driving hint for the saved control scheme on the object's text component whenever the
 * object is enabled.
 */
#include "driving/TutorialText.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "profile/PrefKeys.h"

std::string TutorialText::hintFor(int scheme) {
    switch (scheme) {
        case 1: return "Hold GAS to drive, tilt the phone to steer and reach the checkered flag!";
        case 2: return "Hold GAS to drive, turn the wheel to steer and reach the checkered flag!";
        case 3: return "Push the stick up to drive, sideways to steer, and reach the checkered flag!";
        default: return "Hold GAS to drive, steer with < > and reach the checkered flag!";
    }
}

void TutorialText::onEnable() {
    // The scheme is read only here, so a change while the panel is up shows at the next enabling;
    // without a Text component nothing happens.
    if (auto* text = getComponent<engine::ui::Text>()) text->setText(hintFor(engine::Prefs::getInt(PrefKeys::CarControls)));
}
