/*
 * Builds the settings page: a full-screen backdrop holding one card, filled from top to bottom by
 * one helper per group. Controls reach their target in two ways. Schemes, sounds, detail,
 * promotions, privacy and DONE go through the menu controller, while the ghost switch writes
 * GhostSetting itself and AD PRIVACY looks up the consent script in the world. Some controls are
 * also stored in the controller's fields, so that it can reach them later. The helpers share the
 * card's fixed coordinates, so moving one group can make it overlap the next.
 */
#include <string>

#include "OutsideLinks.h"
#include "engine/core/World.h"
#include "menu/MenuKit.h"
#include "menu/MenuPanels.h"
#include "flow/PanelMotion.h"
#include "profile/ControlScheme.h"
#include "profile/GhostSetting.h"
#include "services/ConsentScript.h"
#include "services/IconAdView.h"

namespace content::menu {

namespace {

// The four driving control schemes, in scheme order, each a white card button: the controller fades
// the schemes not chosen to half opacity.
void buildSchemes(GameObject& card, MainMenuController& menu) {
    const ui::UiStyle& s = ui::uiStyle();
    ui::createText(card, "Controls title", "DRIVING CONTROLS", Place::top({0, -84}, {560, 44}), 32);
    // A blue strip behind the schemes, so the faded ones read as faded.
    ui::UiImage& strip = ui::createImage(card, "Controls strip", Place::top({0, -134}, {620, 136}), s.secondary, 22);
    // The strip is only decoration and must not take clicks.
    strip.setRaycastTarget(false);
    // The listeners hold this reference and test it on each click, so a click after the controller
    // has gone does nothing.
    engine::Ref<MainMenuController> target(menu);
    for (const ControlSchemeInfo& info : ControlSchemes::all()) {
        const int i = static_cast<int>(info.scheme);
        // Subtracting 1.5 centres four columns: schemes 0 to 3 land at -225, -75, 75 and 225. At
        // 136 wide they leave gaps of 14, and the outer edges at 293 stay within the strip's 310.
        // A fifth scheme would need new numbers.
        const Place place = Place::top({(i - 1.5f) * 150.0f, -146}, {136, 112});
        ui::Button& b = button(
            card, "Controls " + std::to_string(i), "", place,
            [target, i] {
                if (target) target->SelectCarControls(i);
            },
            Vec4(1.0f), {0.6f, 0.65f, 0.78f, 1.0f});
        auto& face = *b.getComponent<ui::UiImage>();
        face.setBorder(4.0f, s.secondary);
        ui::Text& icon =
            ui::createText(b.gameObject(), "Icon", std::string(info.icon), Place::top({0, -10}, {126, 60}), 32, s.secondary);
        icon.setWrap(false);
        ui::createText(b.gameObject(), "Label", std::string(info.name), Place::bottom({0, 10}, {130, 40}), 24, s.ink);
        // Appended in the order of ControlSchemes::all(), so a button's position in the list
        // equals its scheme number only while that order is 0, 1, 2, 3.
        menu.carControlsButton.emplace_back(&b);
    }
}

void buildSounds(GameObject& card, MainMenuController& menu) {
    ui::Toggle& music = ui::createToggle(card, "bGToggle", "Music", Place::top({-260, -286}, {150, 52}), true);
    ui::Toggle& effects = ui::createToggle(card, "sfxToggle", "Effects", Place::top({-93, -286}, {172, 52}), true);
    // Despite the field's name this is the music switch. bGToggle takes no argument and the
    // listener drops the new value, whereas sfxToggle below is handed its switch directly.
    menu.bfxToggle = &music;
    engine::Ref<MainMenuController> target(menu);
    music.onValueChanged().addListener([target](bool) {
        if (target) target->bGToggle();
    });
    engine::Ref<ui::Toggle> self(effects);
    effects.onValueChanged().addListener([target, self](bool) {
        if (target) target->sfxToggle(self.get());
    });
}

// The ghost of a level's best run, shown while driving it again, or not.
void buildGhostSwitch(GameObject& card) {
    // The saved choice is read once, here, as the page is built. The row is tight: this switch
    // spans -1 to 149, between Effects ending at -7 and the detail button starting at 157.
    ui::Toggle& ghost = ui::createToggle(card, "ghostToggle", "Ghost", Place::top({74, -286}, {150, 52}), GhostSetting::shown());
    engine::World& world = card.world();
    // Capturing the world by reference relies on it outliving the switch, which is one of its own
    // objects.
    ghost.onValueChanged().addListener([&world](bool on) {
        flow::playClick(world);
        GhostSetting::setShown(on);
    });
}

// The world's drawing detail, beside the sounds: a slower phone keeps its frame rate at a lower one.
void buildDetail(GameObject& card, MainMenuController& menu) {
    const ui::UiStyle& s = ui::uiStyle();
    ui::Button& b = actionButton(card, "detailButton", "DETAIL AUTO", Place::top({245, -282}, {176, 58}), menu,
                                 &MainMenuController::stepDetail, s.secondary, s.secondaryLip);
    // The label must be found before it is renamed below, since the search goes by the name Label.
    ui::Text& label = *b.gameObject().findChild("Label")->getComponent<ui::Text>();
    label.setFontSize(24);
    label.gameObject().setName("detailText");
    // Gives the controller the text itself, so it can change the wording without a search.
    menu.detailLabel = &label;
}

void buildPromotions(GameObject& card, MainMenuController& menu) {
    const MenuColours& c = menuColours();
    const ui::UiStyle& s = ui::uiStyle();
    ui::createText(card, "Promotions title", "MORE FROM OUR GARAGE", Place::top({0, -350}, {560, 36}), 26);
    struct Promotion {
        const char* name;
        const char* label;
        MenuAction action;
        Vec4 face;
        Vec4 lip;
    };
    // Labels are taken from PromotionNames by position, and setLinks copies the addresses from
    // Promotions by position too, so both lists must keep the same order as ad1 to ad4.
    const Promotion games[4] = {
        {"ad1", outside_links::PromotionNames[0], &MainMenuController::ad1, c.green, c.greenLip},
        {"ad2", outside_links::PromotionNames[1], &MainMenuController::ad2, s.primary, s.primaryLip},
        {"ad3", outside_links::PromotionNames[2], &MainMenuController::ad3, c.purple, c.purpleLip},
        {"ad4", outside_links::PromotionNames[3], &MainMenuController::ad4, c.danger, c.dangerLip},
    };
    // Same centring as the schemes: 140 wide at steps of 150 leaves gaps of 10.
    for (int i = 0; i < 4; ++i) {
        ui::Button& b = actionButton(card, games[i].name, games[i].label, Place::top({(i - 1.5f) * 150.0f, -392}, {140, 60}),
                                     menu, games[i].action, games[i].face, games[i].lip);
        b.gameObject().findChild("Label")->getComponent<ui::Text>()->setFontSize(19);
    }
}

// Reopens the consent dialog, so the player can change their answer at any time.
void buildAdPrivacy(GameObject& card) {
    engine::World& world = card.world();
    ui::Button& b = button(
        card, "ShowConsentDialog", "AD PRIVACY", Place::bottom({0, 24}, {200, 66}),
        [&world] {
            // Looked up at the click rather than now, because buildMenuScene builds the settings
            // before the consent dialog. If no script is found, the click does nothing.
            if (auto* consent = world.findObjectOfType<ConsentScript>()) consent->ShowConsentDialog();
        },
        ui::uiStyle().secondary, ui::uiStyle().secondaryLip);
    b.gameObject().findChild("Label")->getComponent<ui::Text>()->setFontSize(26);
}

// An icon advert beside the card, where the settings already point at other games; drawn by the
// advertising service each time the page opens.
void buildIconAdvert(GameObject& page) {
    // A child of the page and not of the card, so it is placed from the screen's right edge and
    // still hides with the page.
    GameObject& host = ui::createElement(page, "IconAdView", Place::at({1, 0.5f}, {-150, 60}, {170, 170})).gameObject();
    auto& icon = host.addComponent<IconAdView>();
    icon.animationType = 2;  // pulse
    icon.isAnimationInfinite = true;
}

}  // namespace

void buildSettings(GameObject& canvas, MainMenuController& menu) {
    ui::UiImage& backdrop = ui::createImage(canvas, "Settings", Place::fill(), menuColours().backdrop);
    GameObject& page = backdrop.gameObject();
    // Stored so the controller can show the page, which is left hidden at the end of this
    // function.
    menu.Settings = &page;
    ui::UiImage& card = ui::createPanel(page, "Settings card", Place::centered({680, 560}, {0, 50}));
    GameObject& body = card.gameObject();
    ui::createText(body, "Title", "SETTINGS", Place::top({0, -16}, {600, 64}), 50);
    buildSchemes(body, menu);
    buildSounds(body, menu);
    buildGhostSwitch(body);
    buildDetail(body, menu);
    buildPromotions(body, menu);
    // PRIVACY, AD PRIVACY and DONE share the bottom row at -220, 0 and 220, each 200 wide with
    // gaps of 20. The row's top is 470 down the 560 high card, 18 below the promotions, which end
    // at 452.
    secondaryButton(body, "privacyPolicy", "PRIVACY", Place::bottom({-220, 24}, {200, 66}), menu,
                    &MainMenuController::privacyPolicy);
    buildAdPrivacy(body);
    actionButton(body, "backFromSettings", "DONE", Place::bottom({220, 24}, {200, 66}), menu,
                 &MainMenuController::backFromSettings, menuColours().green, menuColours().greenLip);
    buildIconAdvert(page);
    page.setActive(false);
}

}  // namespace content::menu
