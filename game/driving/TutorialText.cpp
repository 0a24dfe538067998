/*
 * Puts the saved control scheme's hint on the object's text at each enable, so a changed scheme
 * shows at the next opening.
 */
#include "driving/TutorialText.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "profile/ControlScheme.h"

std::string TutorialText::hintFor(int scheme) { return std::string(ControlSchemes::of(scheme).hint); }

void TutorialText::onEnable() {
    if (auto* text = getComponent<engine::ui::Text>()) text->setText(hintFor(ControlSchemes::saved()));
}
