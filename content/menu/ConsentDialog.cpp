/*
 * Builds the consent card and wires its four controls to one ConsentScript. The script's holder
 * comes first, then the dimmed backdrop it is given as its dialog, then the card with its texts
 * and buttons. A press travels from the button through the listener made by bind to a member
 * function of the script.
 */
#include "menu/ConsentDialog.h"

#include <string>

#include "engine/ui/UiBuilder.h"
#include "services/ConsentScript.h"

namespace content {

namespace {
using engine::ui::Place;
using engine::ui::uiStyle;
namespace ui = engine::ui;

using Answer = void (ConsentScript::*)();

// A flat text link: a button drawn in the card's own colour with a plain label.
ui::Button& link(engine::GameObject& parent, std::string name, std::string label, const Place& place,
                 const engine::Vec4& colour, float fontSize) {
    ui::Button& button = ui::createButton(parent, std::move(name), std::move(label), place, uiStyle().panel,
                                          uiStyle().panel);
    // The label is restyled after creation, found by its name. If the button has no such child, or
    // the child has no text, the button simply keeps its default look.
    if (engine::GameObject* labelObject = button.gameObject().findChild("Label")) {
        if (auto* text = labelObject->getComponent<ui::Text>()) {
            text->setColor(colour);
            text->setOutline(0.0f, {});
            text->setFontSize(fontSize);
        }
    }
    return button;
}

// The listener keeps a Ref and tests it at each press, so a click does nothing once the script is
// gone.
void bind(ui::Button& button, ConsentScript& consent, Answer answer) {
    engine::Ref<ConsentScript> target(consent);
    button.onClick().addListener([target, answer] {
        if (target) (target.get()->*answer)();
    });
}
}  // namespace

ConsentScript& buildConsentDialog(engine::World& world, engine::GameObject& canvas) {
    // The script sits apart from the dialog, so it starts (and hides the dialog) whatever the dialog's state.
    engine::GameObject& holder = world.createObject("Consent");
    ConsentScript& consent = holder.addComponent<ConsentScript>();
    consent.PrivacyPolicy = kPrivacyPolicyAddress;

    ui::UiImage& dim = ui::createDim(canvas, "ConsentDialog");
    // The script gets the backdrop, not the card. The card is its child, so both appear and vanish
    // together.
    consent.dialog = &dim.gameObject();
    ui::UiImage& card = ui::createPanel(dim.gameObject(), "ConsentCard", Place::centered({760, 560}));
    ui::createText(card.gameObject(), "ConsentTitle", "YOUR PRIVACY", Place::top({0, -30}, {700, 70}), 52);
    ui::Text& body = ui::createText(card.gameObject(), "ConsentBody",
                                    "Stunt Haul is free because it shows adverts. May our advertising partners use "
                                    "data about your device to show you adverts that suit you?",
                                    Place::top({0, -110}, {660, 170}), 28, uiStyle().ink, ui::FontStyle::Regular);
    body.setLineSpacing(1.15f);
    ui::Button& privacy =
        link(card.gameObject(), "ConsentPrivacy", "Privacy policy", Place::top({0, -290}, {300, 56}), uiStyle().secondary, 28);
    bind(privacy, consent, &ConsentScript::openPrivacyPolicy);
    // YES and NO are equal in size and mirrored at x = -150 and 150, so a change to one place
    // needs the same change to the other.
    bind(ui::createButton(card.gameObject(), "ConsentYes", "YES", Place::bottom({-150, 110}, {240, 90}), uiStyle().positive,
                          uiStyle().secondaryLip),
         consent, &ConsentScript::Yes);
    bind(ui::createButton(card.gameObject(), "ConsentNo", "NO", Place::bottom({150, 110}, {240, 90}),
                          uiStyle().secondary, uiStyle().secondaryLip),
         consent, &ConsentScript::No);
    ui::Button& decline =
        link(card.gameObject(), "ConsentDecline", "Not now", Place::bottom({0, 36}, {220, 48}), uiStyle().ink, 24);
    bind(decline, consent, &ConsentScript::Decline);
    return consent;
}

}  // namespace content
