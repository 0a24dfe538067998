/*
 * Builds the main menu panel: title, coin badge, PLAY and a strip of buttons along the bottom. The
 * strip is driven by a local table whose entries call either a controller method or a
 * free-standing function. Its buttons start at zero scale and are handed to the controller in
 * `bottomelements`, so they stay invisible until their ScaleTween is played. The panel itself is
 * left switched off.
 */
#include <functional>
#include <iterator>

#include "engine/core/World.h"
#include "engine/ui/ScaleTween.h"
#include "flow/PanelMotion.h"
#include "menu/DailyRewardPanel.h"
#include "menu/MenuKit.h"
#include "menu/MenuPanels.h"

namespace content::menu {

namespace {

// One entry of the bottom row. Set either `action` or `other`: if both are given, `action` wins
// and `other` is ignored.
struct BottomButton {
    const char* name;
    const char* label;
    Vec4 face;
    Vec4 lip;
    MenuAction action;  // or, when empty, `other`
    std::function<void()> other;
};

// Pops in from nothing when the menu calls it (never by itself on being shown).
void addPopIn(GameObject& element) {
    auto& pop = element.addComponent<ui::ScaleTween>(0.0f, 1.0f, 0.35, ui::Ease::OutBack);
    pop.setPlayOnEnable(false);
    // The tween does not run on being shown, so the starting scale has to be set by hand, or the
    // button would appear at full size before its pop. Only x and y shrink; z stays 1.
    element.transform().setLocalScale(engine::Vec3(0.0f, 0.0f, 1.0f));
}

}  // namespace

void buildMainMenu(GameObject& canvas, MainMenuController& menu) {
    const MenuColours& c = menuColours();
    const ui::UiStyle& s = ui::uiStyle();
    GameObject& panel = ui::createElement(canvas, "mainMenu", Place::fill()).gameObject();
    menu.mainMenu = &panel;

    // The title, top left, over a soft shade that keeps it readable on the showroom.
    ui::UiImage& shade = ui::createImage(panel, "Title shade", Place::at({0, 1}, {-60, 60}, {720, 310}),
                                         {0.02f, 0.03f, 0.1f, 0.45f}, 60);
    // The shade overhangs the screen's corner by 60, the same as its corner radius, so only its
    // lower right corner shows as rounded.
    shade.setRaycastTarget(false);
    ui::Text& title = ui::createText(panel, "Logo", "STUNT HAUL", Place::at({0, 1}, {50, -40}, {700, 110}), 92,
                                     s.primary);
    title.setOutline(5.0f, {0.2f, 0.06f, 0.0f, 1.0f});
    title.setShadow({0, -6}, {0, 0, 0, 0.45f});
    title.setAlignment(ui::HorizontalAlign::Left, ui::VerticalAlign::Middle);
    title.setWrap(false);
    ui::Text& tagline = ui::createText(panel, "Tagline", "TRUCK STUNTS  -  100 LEVELS", Place::at({0, 1}, {56, -150}, {560, 44}),
                                       30, s.label);
    tagline.setOutline(2.0f, s.labelOutline);
    tagline.setAlignment(ui::HorizontalAlign::Left, ui::VerticalAlign::Middle);

    coinBadge(panel, Place::at({1, 1}, {-30, -28}, {230, 64}), menu);

    ui::Button& play = actionButton(panel, "PlayButton", "PLAY", Place::at({0, 0.5f}, {70, 10}, {360, 130}), menu,
                                    &MainMenuController::PlayButton, c.green, c.greenLip);
    if (auto* label = play.gameObject().findChild("Label")) label->getComponent<ui::Text>()->setFontSize(64);

    // The bottom buttons, popped in one after the other when the main menu comes up.
    engine::World& world = canvas.world();
    // Looks the prompt up by name at click time, so it need not exist yet when this panel is
    // built. Renaming that object would make the button do nothing but play its click.
    auto openRating = [&world] {
        flow::playClick(world);
        for (engine::GameObject* object : world.liveObjects())
            if (object->name() == "ratingPrompt") object->setActive(true);
    };
    const BottomButton row[] = {
        {"openSettings", "SETTINGS", s.secondary, s.secondaryLip, &MainMenuController::openSettings, {}},
        {"DailyReward", "DAILY GIFT", c.purple, c.purpleLip, nullptr,
         [&world] {
             flow::playClick(world);
             openDailyReward(world);
         }},
        {"rewardopen", "FREE COINS", s.primary, s.primaryLip, &MainMenuController::rewardopen, {}},
        {"openRating", "RATE US", c.gold, s.primaryLip, nullptr, openRating},
        {"More", "MORE GAMES", s.secondary, s.secondaryLip, &MainMenuController::More, {}},
        {"exitopen", "EXIT", c.danger, c.dangerLip, &MainMenuController::exitopen, {}},
    };
    constexpr float kWidth = 184.0f;
    constexpr float kGap = 14.0f;
    constexpr float kHeight = 78.0f;
    const float count = static_cast<float>(std::size(row));
    // One strip, shrunk as a whole on a screen narrower than it (a 4:3 tablet).
    ui::RectTransform& strip = ui::createElement(panel, "Bottom row", Place::bottom({0, kBannerRoom}, {count * kWidth + (count - 1) * kGap, kHeight}));
    strip.shrinkToFit(16.0f);
    // Centre of the leftmost button. Six buttons make a strip of 6 * 184 + 5 * 14 = 1174, with
    // centres from -495 to 495 in steps of 198.
    const float first = -(kWidth + kGap) * (count - 1) / 2;
    for (size_t i = 0; i < std::size(row); ++i) {
        const BottomButton& b = row[i];
        const Place place = Place::centered({kWidth, kHeight}, {first + static_cast<float>(i) * (kWidth + kGap), 0});
        GameObject& parent = strip.gameObject();
        // A null `action` selects the plain button. It takes `other` by value, so the listener
        // outlives the local table.
        ui::Button& made = b.action ? actionButton(parent, b.name, b.label, place, menu, b.action, b.face, b.lip)
                                    : button(parent, b.name, b.label, place, b.other, b.face, b.lip);
        if (auto* label = made.gameObject().findChild("Label")) label->getComponent<ui::Text>()->setFontSize(26);
        addPopIn(made.gameObject());
        // Table order is both the order on screen, left to right, and the order in this list.
        menu.bottomelements.emplace_back(&made.gameObject());
    }
    // Shown by the controller's start-up (or replaced by CarSelect).
    panel.setActive(false);
}

}  // namespace content::menu
