/*
 * Builds the menu's three popups: the offer of coins for a video, the notice that no video is
 * available, and the question before leaving. The dimming veil and the card that moves are
 * separate objects, and both are stored in the controller's fields, so it can show the one and
 * animate the other. The buttons lead back to the controller's own methods. The names of the
 * panels and of their close buttons also appear in the Back key table of buildMenuScene, so they
 * must be renamed together.
 */
#include <string>

#include "engine/core/World.h"
#include "engine/ui/ScaleTween.h"
#include "engine/ui/SlideTween.h"
#include "menu/MenuKit.h"
#include "menu/MenuPanels.h"
#include "menu/MenuPictures.h"

namespace content::menu {

namespace {

// Tweens that the controller plays itself: they do not restart on being shown.
void popTween(GameObject& card) {
    // OutBack overshoots: the card grows from nothing to slightly over full size, then settles at
    // 1.
    card.addComponent<ui::ScaleTween>(0.0f, 1.0f, 0.3, ui::Ease::OutBack).setPlayOnEnable(false);
}

}  // namespace

void buildPopups(GameObject& canvas, MainMenuController& menu) {
    const MenuColours& c = menuColours();

    GameObject& offer = modalCard(canvas, "RewardedVideo", {620, 430}, "FREE COINS");
    menu.RewardedVideo = &veilOf(offer);
    menu.rewardanim = &offer;
    popTween(offer);
    ui::UiImage& coin = ui::createImage(offer, "Coin", Place::centered({110, 110}, {-200, 30}), Vec4(1));
    coin.setPicture(coinPicture());
    // The amount comes from the controller's constant, so the text follows when that changes.
    cardText(offer, "Watch a short video and get " + std::to_string(MainMenuController::kVideoRewardCoins) + " coins!",
             Place::centered({380, 110}, {60, 30}), 34);
    engine::Ref<MainMenuController> target(menu);
    // ShowRewardedAd takes an argument, so this button needs a lambda; the others pass a plain
    // method pointer.
    button(
        offer, "ShowRewardedAd", "WATCH", Place::centered({240, 88}, {120, -130}),
        [target] {
            if (target) target->ShowRewardedAd("coins");
        },
        c.green, c.greenLip);
    secondaryButton(offer, "rewardclose", "LATER", Place::centered({200, 88}, {-130, -130}), menu,
                    &MainMenuController::rewardclose);

    GameObject& none = modalCard(canvas, "video_popup", {600, 380}, "NO VIDEO");
    menu.video_popup = &veilOf(none);
    menu.video_popupanim = &none;
    popTween(none);
    cardText(none, "No video is available right now. Please try again later.", Place::centered({520, 110}, {0, 10}), 32);
    actionButton(none, "failclose", "OK", Place::centered({220, 84}, {0, -120}), menu, &MainMenuController::failclose);

    // The exit dialog slides down from above the screen.
    ui::UiImage& dim = ui::createDim(canvas, "exitparent");
    menu.exitparent = &dim.gameObject();
    ui::UiImage& card = ui::createPanel(popupRoom(dim.gameObject()), "exitanim", Place::centered({600, 360}));
    card.getComponent<ui::RectTransform>()->shrinkToFit(0.0f);
    card.gameObject().addComponent<ui::SlideTween>(Vec2(0, 560), Vec2(0, 0), 0.4, ui::Ease::OutBack).setPlayOnEnable(false);
    // The tween waits to be played, so the card is parked at its starting offset by hand. Left at
    // the centre, it would jump up before sliding down.
    card.gameObject().getComponent<ui::RectTransform>()->setAnchoredPosition({0, 560});
    menu.exitanim = &card.gameObject();
    ui::createText(card.gameObject(), "Title", "LEAVING?", Place::top({0, -24}, {560, 76}), 54);
    cardText(card.gameObject(), "Your trucks will wait for you in the garage.", Place::centered({520, 90}, {0, 20}), 32);
    actionButton(card.gameObject(), "exitgame", "QUIT", Place::centered({220, 86}, {-130, -110}), menu,
                 &MainMenuController::exitgame, c.danger, c.dangerLip);
    actionButton(card.gameObject(), "exitclose", "STAY", Place::centered({220, 86}, {130, -110}), menu,
                 &MainMenuController::exitclose, c.green, c.greenLip);
    dim.gameObject().setActive(false);
}

}  // namespace content::menu
