/*
 * Builds the rating prompt with its two thank-you panels, and the splash screen shown over the
 * menu at the start. A tapped star goes to StarsPanel, which holds the row of stars and both
 * panels that can follow. A tap on the splash goes to closeSplash, which knows the controller. The
 * prompt starts hidden, while the splash is left visible.
 */
#include <string>

#include "engine/core/World.h"
#include "engine/ui/ScaleTween.h"
#include "frontend/StarsPanel.h"
#include "frontend/closeSplash.h"
#include "menu/MenuKit.h"
#include "menu/MenuPanels.h"
#include "menu/MenuPictures.h"

namespace content::menu {

namespace {

// Returns the card; its veil is the panel shown.
GameObject& followUp(GameObject& canvas, const std::string& name, const std::string& title, const std::string& message) {
    GameObject& card = modalCard(canvas, name, {600, 380}, title);
    cardText(card, message, Place::centered({520, 110}, {0, 10}), 32);
    // The handler keeps the veil and not the card, so closing removes the dimming as well.
    engine::Ref<GameObject> self(veilOf(card));
    // The feedBack panel has a second button at 120, so its OK moves to -120, leaving 40 between
    // them; the other panel's OK stays centred. The Back key table uses the name made here, such
    // as "Close feedBack".
    button(card, "Close " + name, "OK", Place::centered({200, 84}, {name == "feedBack" ? -120.0f : 0.0f, -120}), [self] {
        if (self) self->setActive(false);
    });
    return card;
}

}  // namespace

void buildRating(GameObject& canvas, MainMenuController& menu) {
    // The container of the star row: the prompt hides it once a star is chosen.
    ui::UiImage& container = ui::createDim(canvas, "ratingPrompt");
    // The prompt hides its own parent, so it sits in the veil itself, raised as high as a popup room's
    // centre to stay clear of the bottom row.
    ui::UiImage& card = ui::createPanel(container.gameObject(), "StarsPanel", Place::centered({680, 380}, {0, kPopupRoomLift}));
    GameObject& prompt = card.gameObject();
    // Unlike the popups' tweens, this one keeps its default start and is not held back for the
    // controller.
    prompt.addComponent<ui::ScaleTween>(0.6f, 1.0f, 0.3, ui::Ease::OutBack);
    ui::createText(prompt, "Title", "ENJOYING STUNT HAUL?", Place::top({0, -26}, {640, 70}), 46);
    cardText(prompt, "Tap a star to rate the game.", Place::top({0, -96}, {600, 44}), 30);
    auto& stars = prompt.addComponent<StarsPanel>();
    // The stars are created filled; the panel gets the empty picture for those that should not be.
    stars.starEmptyImage = starEmptyPicture();
    engine::Ref<StarsPanel> target(stars);
    for (int k = 0; k < 5; ++k) {
        // Centres run from -224 to 224 in steps of 112, leaving 12 between stars 100 wide.
        ui::UiImage& star = ui::createImage(prompt, "Star " + std::to_string(k + 1), Place::centered({100, 100}, {(k - 2) * 112.0f, -20}),
                                            Vec4(1));
        star.setPicture(starFilledPicture());
        auto& press = star.gameObject().addComponent<ui::Button>();
        press.setTargetGraphic(&star);
        // Stars are numbered from 0 here, so tapping the third one passes 2, although its object
        // is named "Star 3".
        press.onClick().addListener([target, k] {
            if (target) target->starClicked(k);
        });
        // The list follows the same numbering, so the number passed to starClicked is also the
        // star's place in it.
        stars.totalStars.emplace_back(&star);
    }
    engine::Ref<GameObject> self(container.gameObject());
    button(
        prompt, "closeRating", "NOT NOW", Place::bottom({0, 26}, {240, 72}),
        [self] {
            if (self) self->setActive(false);
        },
        ui::uiStyle().secondary, ui::uiStyle().secondaryLip);
    container.gameObject().setActive(false);

    // Built after the prompt, so both panels are drawn over it. The component gets their veils,
    // since showing the veil shows the card with it.
    stars.valuableFeedBack = &veilOf(followUp(canvas, "valuableFeedBack", "THANK YOU!",
                                              "We read every rating. Tell us what to fix and we will make it better."));
    GameObject& happy = followUp(canvas, "feedBack", "THANK YOU!", "Glad you like it! A review in the store helps a lot.");
    stars.feedBack = &veilOf(happy);
    // Only this panel offers the store, so its button is added here and not in followUp.
    actionButton(happy, "Rate", "RATE", Place::centered({200, 84}, {120, -120}), menu, &MainMenuController::Rate,
                 menuColours().gold, ui::uiStyle().primaryLip);
}

void buildSplash(GameObject& canvas, MainMenuController& menu) {
    const ui::UiStyle& s = ui::uiStyle();
    ui::UiImage& splash = ui::createImage(canvas, "Splash", Place::fill(), {0.05f, 0.07f, 0.14f, 1});
    GameObject& screen = splash.gameObject();
    // The corner radius of 110 is half the height, which makes the glow a pill shape.
    ui::UiImage& glow = ui::createImage(screen, "Glow", Place::centered({1000, 220}, {0, 80}), {1.0f, 0.55f, 0.1f, 0.1f}, 110);
    // Lets taps through to the splash behind, which closes the screen.
    glow.setRaycastTarget(false);
    ui::Text& title = ui::createText(screen, "Logo", "STUNT HAUL", Place::centered({1000, 150}, {0, 90}), 128, s.primary);
    title.setOutline(6.0f, {0.2f, 0.06f, 0.0f, 1.0f});
    title.setShadow({0, -8}, {0, 0, 0, 0.5f});
    ui::Text& tagline = ui::createText(screen, "Tagline", "BIG TRUCKS  -  BIGGER JUMPS", Place::centered({900, 50}, {0, -10}),
                                       36, s.label);
    tagline.setOutline(2.0f, s.labelOutline);
    auto& close = screen.addComponent<closeSplash>();
    close.mc = &menu;
    engine::Ref<closeSplash> target(close);
    // The whole screen is the close control; the button in the middle only shows where to tap.
    auto& press = screen.addComponent<ui::Button>();
    press.setTargetGraphic(&splash);
    // White in each state means no tint, so the whole screen does not flash when pressed.
    press.setColors({Vec4(1.0f), Vec4(1.0f), Vec4(1.0f)});
    press.onClick().addListener([target] {
        if (target) target->closeSplashScreen();
    });
    // This button lies over the splash and takes the taps that land on it, so it needs the same
    // handler.
    ui::Button& start = button(
        screen, "closeSplashScreen", "TAP TO START", Place::centered({380, 100}, {0, -170}),
        [target] {
            if (target) target->closeSplashScreen();
        },
        menuColours().green, menuColours().greenLip);
    start.gameObject().addComponent<ui::ScaleTween>(0.6f, 1.0f, 0.25, ui::Ease::OutBack);
}

}  // namespace content::menu
