/*
 * Builds the whole canvas of the driving scene in code: touch controls with the heads-up display,
 * the tutorial hint, the modal panels and the loading screen. Each builder stores what it makes in
 * the flow controller's fields, and button presses come back as calls to that controller's member
 * functions. The panels, the tutorial and the loading screen are switched off once built, so the
 * scene starts with the controls alone. The order of the builders matters twice over: it sets what
 * draws on top, and the result card looks up the display that the controls made before it.
 */
#include "driving/DrivingUi.h"

#include <functional>
#include <string>

#include "ads/AdsOverlay.h"
#include "BackLayers.h"
#include "vehicle/MobileControls.h"
#include "OutsideLinks.h"
#include "vehicle/TouchControl.h"
#include "UiKit.h"
#include "driving/DrivingHud.h"
#include "driving/PauseWhenHidden.h"
#include "flow/StarRow.h"
#include "driving/TutorialText.h"
#include "driving/UIController.h"
#include "services/CallAds.h"
#include "services/CallAdsWhenShown.h"
#include "engine/core/GameObject.h"
#include "engine/ui/ScaleTween.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Vec2;
using engine::Vec4;
using engine::ui::Place;
using engine::ui::uiStyle;
namespace ui = engine::ui;

using Action = void (UIController::*)();

// A button that calls `action` on the flow controller, with a scale tween that pops it in.
GameObject& actionButton(GameObject& parent, const std::string& name, const std::string& label, const Place& place,
                         UIController& flow, Action action, bool primary = true) {
    // Both branches bind the same action; a secondary button only passes its own face and lip
    // colours in place of the defaults.
    ui::Button& button = primary ? controllerButton(parent, name, label, place, flow, action)
                                 : controllerButton(parent, name, label, place, flow, action, uiStyle().secondary,
                                                    uiStyle().secondaryLip);
    // Scales from nothing to full size with an ease that overshoots a little before it settles.
    // The tween is on the button's own object, so its label grows with it.
    button.gameObject().addComponent<ui::ScaleTween>(0.0f, 1.0f, 0.3, ui::Ease::OutBack);
    return button.gameObject();
}

// A modal panel behind a dimming veil; returns the panel's card.
// A dimmed panel with a titled card, shrunk on a screen too low for it. A card that a banner stays
// under (`bannerBelow`) sits in the room above the tallest banner, so the advert never covers it.
GameObject& modal(GameObject& canvas, const std::string& name, Vec2 size, const std::string& title,
                  UIController::ObjectRef& field, bool bannerBelow = false) {
    constexpr float kRoomMargin = 16.0f;
    ui::UiImage& dim = ui::createDim(canvas, name);
    // The field gets the veil and the caller gets the card. Switching the field's object on or off
    // therefore takes veil and card together, while content is added to the card alone.
    field = &dim.gameObject();
    GameObject& holder = bannerBelow ? roomAbove(dim.gameObject(), ads::kBigBannerHeight, kRoomMargin) : dim.gameObject();
    GameObject& card = titledCard(holder, name, size, title, 58, 30);
    // With a banner below, the margin has already gone into the room the card sits in, so a second
    // one here would shrink the card more than needed. Without a banner the card's parent is the
    // full veil and the margin is applied here.
    card.getComponent<ui::RectTransform>()->shrinkToFit(bannerBelow ? 0.0f : kRoomMargin);
    // Switched off as the last step, so each modal starts hidden and its callers fill the card
    // while nobody sees it.
    dim.gameObject().setActive(false);
    return card;
}

// The touch area is the coloured image itself. The label is a child that fills it, and the control
// component sits on the image with the pedal it stands for.
GameObject& pedal(GameObject& parent, const std::string& name, const std::string& label, const Place& place,
                  vehicle::MobileControls::Pedal which, const Vec4& colour) {
    ui::UiImage& pad = ui::createImage(parent, name, place, colour, 40);
    ui::createText(pad.gameObject(), "Label", label, Place::fill(), 40, uiStyle().label);
    pad.gameObject().addComponent<vehicle::TouchControl>(vehicle::TouchControl::Kind::Pedal, which);
    return pad.gameObject();
}

const Vec4 kPedalGas{0.3f, 0.78f, 0.3f, 0.8f};
const Vec4 kPedalBrake{0.9f, 0.3f, 0.25f, 0.8f};
const Vec4 kSteer{0.15f, 0.2f, 0.35f, 0.55f};

// Big thumb-sized controls in the bottom corners, landscape.
void gasAndBrake(GameObject& scheme) {
    // Offsets run inwards from the bottom right corner. Gas covers 40 to 230 units from the edge
    // and Brake 250 to 420, which leaves 20 units between them; widening Gas means moving Brake by
    // as much.
    pedal(scheme, "Gas", "GAS", Place::at({1, 0}, {-40, 40}, {190, 230}), vehicle::MobileControls::Gas, kPedalGas);
    pedal(scheme, "Brake", "BRAKE", Place::at({1, 0}, {-250, 40}, {170, 170}), vehicle::MobileControls::Brake,
          kPedalBrake);
}

// Half the height as corner radius turns a square pad into a disc: 240 by 240 gets a radius of
// 120. A pad wider than it is high would come out as a pill.
GameObject& dragPad(GameObject& scheme, const std::string& name, vehicle::TouchControl::Kind kind, Vec2 size) {
    ui::UiImage& pad = ui::createImage(scheme, name, Place::at({0, 0}, {50, 40}, size), kSteer, size.y / 2);
    ui::UiImage& knob = ui::createImage(pad.gameObject(), "Knob", Place::centered({110, 110}), {1, 1, 1, 0.85f}, 55);
    auto& control = pad.gameObject().addComponent<vehicle::TouchControl>(kind);
    // The control is handed the knob's object; without this it would have no knob to show the
    // thumb's position with.
    control.knob = &knob.gameObject();
    return pad.gameObject();
}

const Vec4 kHudBack{0.08f, 0.1f, 0.18f, 0.55f};
const Vec4 kCoinGold{1.0f, 0.78f, 0.15f, 1.0f};

// Along the top, over the view: the level, how far along the course, the coins; a checkpoint notice.
// A round wheel in the bottom left: a rim, a hub and its top marked by a knob that goes round as the
// thumb turns it.
void steeringWheel(GameObject& scheme) {
    constexpr float kSize = 260.0f;
    ui::UiImage& rim = ui::createImage(scheme, "SteeringWheel", Place::at({0, 0}, {50, 30}, {kSize, kSize}), kSteer, kSize / 2);
    ui::createImage(rim.gameObject(), "Hub", Place::centered({90, 90}), {1, 1, 1, 0.35f}, 45);
    // The knob's middle is 90 units above the hub's (130 - 40). With its radius of 32 it reaches
    // from 58 to 122, so it clears the hub, which ends at 45, and stays inside the rim at 130.
    ui::UiImage& knob = ui::createImage(rim.gameObject(), "Knob", Place::centered({64, 64}, {0, kSize / 2 - 40}),
                                        {1, 1, 1, 0.9f}, 32);
    auto& control = rim.gameObject().addComponent<vehicle::TouchControl>(vehicle::TouchControl::Kind::Wheel);
    control.knob = &knob.gameObject();
}

// The display is a child of the controls panel, so hiding that panel hides it too. The readout
// component on its root is given pointers to the parts that change during a run; the texts set
// here are only what shows until it writes to them.
void buildHud(GameObject& controls) {
    GameObject& hud = ui::createElement(controls, "HUD", Place::fill()).gameObject();
    auto& readout = hud.addComponent<DrivingHud>();
    ui::UiImage& levelBack = ui::createImage(hud, "Level back", Place::at({0, 1}, {30, -30}, {210, 70}), kHudBack, 20);
    readout.levelLabel = &ui::createText(levelBack.gameObject(), "levelLabel", "LEVEL", Place::fill(8), 34, uiStyle().label);

    // The bar keeps to the room between the two pills (on a narrow screen it shrinks).
    constexpr float kPillReach = 370.0f;
    // Stretched between the top corners with 370 units taken off each side. On the right that
    // clears the pause button and the coins, which end 360 units in; the left uses the same figure
    // to keep the bar in the middle. A canvas 1300 wide leaves 560 for the 460 track, and below
    // 1200 the track has to shrink.
    ui::RectTransform& room = ui::createElement(hud, "Progress room", Place::top({0, -45}, {0, 22}));
    room.setAnchors({0, 1}, {1, 1});
    room.setSizeDelta({-2.0f * kPillReach, 22});
    ui::RectTransform& track = ui::createElement(room.gameObject(), "Progress", Place::centered({460, 22}));
    track.shrinkToFit(0.0f);
    ui::createImage(track.gameObject(), "Progress back", Place::fill(), kHudBack, 11);
    ui::UiImage& bar = ui::createImage(track.gameObject(), "progressBar", Place::fill(), uiStyle().primary, 11);
    // The bar has the same size as its backing and is revealed from one side by its fill amount,
    // so 0 is an empty track and 1 a full one. It starts empty.
    bar.setType(ui::ImageType::FilledHorizontal);
    bar.setFillAmount(0.0f);
    readout.progressBar = &bar;

    // Starts 150 units from the right edge, exactly where the pause button (30 in, 120 wide) ends.
    // Moving or resizing either one affects the other.
    ui::UiImage& coinsBack = ui::createImage(hud, "Coins back", Place::at({1, 1}, {-150, -30}, {210, 70}), kHudBack, 20);
    ui::createImage(coinsBack.gameObject(), "Coin", Place::at({0, 0.5f}, {14, 0}, {42, 42}), kCoinGold, 21);
    // The text box begins 58 units into the pill (210 - 12 - 140), just past the coin, which ends
    // at 56.
    readout.coinsLabel = &ui::createText(coinsBack.gameObject(), "coinsLabel", "0", Place::at({1, 0.5f}, {-12, 0}, {140, 56}),
                                         34, uiStyle().label);

    // The run's clock under the level, and the time that still wins the most stars.
    ui::UiImage& clockBack = ui::createImage(hud, "Clock back", Place::at({0, 1}, {30, -112}, {210, 92}), kHudBack, 20);
    readout.clockLabel =
        &ui::createText(clockBack.gameObject(), "clockLabel", "0:00.0", Place::top({0, -4}, {200, 50}), 32, uiStyle().label);
    // The two lines share the 92 units of height: the clock takes 4 to 54 from the top, and this
    // one, 32 high and 6 above the bottom, takes 54 to 86.
    readout.targetLabel = &ui::createText(clockBack.gameObject(), "targetLabel", "", Place::bottom({0, 6}, {200, 32}), 22,
                                          {1.0f, 0.82f, 0.2f, 1.0f});

    // Only the notice's object is kept by the readout, as its wording is fixed. It is built
    // hidden.
    ui::UiImage& notice = ui::createImage(hud, "checkpointNotice", Place::top({0, -110}, {420, 80}), kHudBack, 24);
    ui::createText(notice.gameObject(), "Label", "CHECKPOINT", Place::fill(8), 46, {0.55f, 0.85f, 1.0f, 1.0f});
    readout.checkpointNotice = &notice.gameObject();
    notice.gameObject().setActive(false);
}

// Four full-size layers are built, one for each steering scheme, and all are registered with the
// one controls component. The display and the pause button come after them and belong to no
// scheme, so they stay whichever layer is in use.
void buildControls(GameObject& canvas, UIController& flow) {
    ui::RectTransform& panel = ui::createElement(canvas, "controlsPanel", Place::fill());
    GameObject& controls = panel.gameObject();
    flow.controlsPanel = &controls;
    auto& mobile = controls.addComponent<vehicle::MobileControls>();
    flow.mobileButtons = &mobile;

    GameObject& buttons = ui::createElement(controls, "Controls scheme 0", Place::fill()).gameObject();
    pedal(buttons, "SteerLeft", "<", Place::at({0, 0}, {40, 40}, {170, 170}), vehicle::MobileControls::SteerLeft, kSteer);
    pedal(buttons, "SteerRight", ">", Place::at({0, 0}, {230, 40}, {170, 170}), vehicle::MobileControls::SteerRight,
          kSteer);
    gasAndBrake(buttons);

    // This layer makes no steering control, only a hint and the pedals.
    GameObject& tilt = ui::createElement(controls, "Controls scheme 1", Place::fill()).gameObject();
    ui::createText(tilt, "Tilt hint", "TILT TO STEER", Place::at({0, 0}, {60, 60}, {420, 60}), 34, uiStyle().label);
    gasAndBrake(tilt);

    GameObject& wheel = ui::createElement(controls, "Controls scheme 2", Place::fill()).gameObject();
    steeringWheel(wheel);
    gasAndBrake(wheel);

    // The pad is this layer's only control: it is the one scheme built without the gas and brake
    // pedals.
    GameObject& stick = ui::createElement(controls, "Controls scheme 3", Place::fill()).gameObject();
    dragPad(stick, "Joystick", vehicle::TouchControl::Kind::Stick, {240, 240});

    // The position in this array is the scheme's number and matches the number in the layer's
    // name, so a reordering here changes which layout a scheme number stands for.
    GameObject* schemes[4] = {&buttons, &tilt, &wheel, &stick};
    for (int i = 0; i < 4; ++i) mobile.schemeRoots[i] = schemes[i];

    buildHud(controls);

    ui::Button& pause = ui::createButton(controls, "PauseButton", "II", Place::at({1, 1}, {-30, -30}, {120, 120}),
                                         uiStyle().secondary, uiStyle().secondaryLip);
    // The listener outlives this function, so it captures the reference by value and tests it
    // before use; with an empty reference a press does nothing.
    engine::Ref<UIController> target(flow);
    pause.onClick().addListener([target] {
        if (target) target->PauseButton();
    });
}

void buildPause(GameObject& canvas, UIController& flow) {
    // Every control a thumb's size (120 units: 48 CSS px and more on a phone's 780x300 with its bars
    // and notch) with room between: RESUME on its own, the ways out and the sounds in pairs.
    GameObject& card = modal(canvas, "pausePanel", {640, 560}, "PAUSED", flow.pausePanel);
    // Resume spans 55 to 175 above the card's middle and the pair below it -90 to 30, which leaves
    // 25 units between the rows. The pair stands 135 either side of the centre at 250 wide, so 20
    // units separate them.
    flow.levelpausebtns = {
        &actionButton(card, "Resume", "RESUME", Place::centered({400, 120}, {0, 115}), flow, &UIController::Resume),
        &actionButton(card, "Restart", "RESTART", Place::centered({250, 120}, {-135, -30}), flow, &UIController::Restart,
                      false),
        &actionButton(card, "MainMenu", "MENU", Place::centered({250, 120}, {135, -30}), flow, &UIController::MainMenu,
                      false),
    };
    // Both switches are created in the on position before any listener is attached, so that first
    // value triggers no call.
    ui::Toggle& music = ui::createToggle(card, "bGToggle", "Music", Place::bottom({-135, 25}, {250, 120}), true);
    ui::Toggle& effects = ui::createToggle(card, "sfxToggle", "Effects", Place::bottom({135, 25}, {250, 120}), true);
    flow.bgSound = &music;
    flow.sfxSound = &effects;
    engine::Ref<UIController> target(flow);
    // The new value is dropped because the controller's method takes no argument; the controller
    // holds the switches themselves through the two fields set above.
    music.onValueChanged().addListener([target](bool) {
        if (target) target->bGToggle();
    });
    effects.onValueChanged().addListener([target](bool) {
        if (target) target->sfxToggle();
    });
}

// Our other games, small along the bottom of the result card; their addresses are the scene's settings.
void buildPromotions(GameObject& card, UIController& flow) {
    // Entry i here, link i, name i and the button's number all belong together; a change in the
    // order of one needs the same change in the others.
    const Action opens[3] = {&UIController::ad1, &UIController::ad2, &UIController::ad3};
    for (int i = 0; i < 3; ++i) {
        flow.promotionLinks[static_cast<size_t>(i)] = outside_links::Promotions[i];
        // The offsets come to -195, 0 and 195, so three buttons of 180 units stand 15 apart and
        // reach 285 from the centre, inside the card's half width of 320.
        GameObject& button = actionButton(card, "ad" + std::to_string(i + 1), outside_links::PromotionNames[i],
                                          Place::centered({180, 56}, {(i - 1) * 195.0f, -245}), flow, opens[i], false);
        // Relies on the button having a child with exactly this name. The smaller type suits a
        // button only 56 units high.
        button.findChild("Label")->getComponent<ui::Text>()->setFontSize(20);
    }
}

void buildResults(GameObject& canvas, UIController& flow) {
    GameObject& complete = modal(canvas, "levelComplete", {640, 600}, "LEVEL COMPLETE!", flow.levelComplete);
    // Built from the controller's own constant, so the amount shown follows a change to it.
    const std::string payment = "+" + std::to_string(UIController::kLevelCoins) + " COINS";
    ui::Text& coins = ui::createText(complete, "completecoins", payment, Place::centered({520, 70}, {0, 80}), 50,
                                     {0.95f, 0.6f, 0.05f, 1});
    flow.completecoins = &coins.gameObject();
    // The stars won, the level, the run's time and the best; the HUD fills them in at the finish.
    if (auto* readout = canvas.getComponentInChildren<DrivingHud>()) {
        // These are put on this card but kept by the display's readout. If the canvas held no
        // readout, neither would be made. Stars, coins, this line and the buttons are stacked with
        // small gaps: 118 to 182, 45 to 115, 0 to 44, then Next from -2 down.
        readout->resultStars = &starRow(complete, "resultStars", Place::centered({228, 64}, {0, 150}));
        readout->resultLine = &ui::createText(complete, "resultLine", "", Place::centered({600, 44}, {0, 22}), 28);
    }
    flow.levelcompletebtns = {
        &actionButton(complete, "Next", "NEXT", Place::centered({380, 96}, {0, -50}), flow, &UIController::Next),
        &actionButton(complete, "Restart", "REPLAY", Place::centered({180, 84}, {-100, -150}), flow,
                      &UIController::Restart, false),
        &actionButton(complete, "MainMenu", "MENU", Place::centered({180, 84}, {100, -150}), flow,
                      &UIController::MainMenu, false),
    };
    buildPromotions(complete, flow);

    GameObject& fail = modal(canvas, "levelFail", {640, 440}, "CRASHED!", flow.levelFail, true);
    // The big banner below the card's buttons while the fail panel is up; Revive, Retry and Menu hide it.
    auto& bigBanner = fail.addComponent<CallAdsWhenShown>();
    // The veil is already switched off here, so the component has both its target and the call to
    // make before the panel is first shown.
    bigBanner.callAds = &fail.addComponent<CallAds>();
    bigBanner.request = &CallAds::CallBigBannerAd;
    GameObject& revive = actionButton(fail, "Revive", "REVIVE", Place::centered({380, 96}, {0, 24}), flow,
                                      &UIController::Revive);
    // Hidden by default, so the card offers Retry and Menu until the controller switches this on.
    // It is still listed among the fail buttons below.
    revive.setActive(false);
    flow.ReviveButton = &revive;
    flow.levelfailbtns = {
        &revive,
        &actionButton(fail, "Restart", "RETRY", Place::centered({180, 84}, {-100, -118}), flow, &UIController::Restart),
        &actionButton(fail, "MainMenu", "MENU", Place::centered({180, 84}, {100, -118}), flow, &UIController::MainMenu,
                      false),
    };

    GameObject& done = modal(canvas, "allLevelsDone", {720, 460}, "ALL LEVELS DONE!", flow.allLevelsDone);
    // The count is plain text and follows no constant, so a change in the number of levels must be
    // made here as well.
    ui::createText(done, "Message", "You drove every one of the 100 courses.", Place::centered({620, 120}, {0, 30}), 34);
    actionButton(done, "MainMenu", "MENU", Place::centered({320, 92}, {0, -110}), flow, &UIController::MainMenu);
}

// In both popups the controller gets two objects: the veil to show or hide, and the card that
// carries the tween. Since the tween is on the card, the veil does not scale with it.
void buildPopups(GameObject& canvas, UIController& flow) {
    GameObject& offer = modal(canvas, "RewardedVideo", {600, 420}, "FREE COINS", flow.RewardedVideo);
    flow.rewardanim = &offer;
    offer.addComponent<ui::ScaleTween>(0.0f, 1.0f, 0.3, ui::Ease::OutBack);
    ui::createText(offer, "Message", "Watch a video for " + std::to_string(UIController::kRewardCoins) + " coins",
                   Place::centered({520, 80}, {0, 20}), 34);
    actionButton(offer, "rewardclose", "CLOSE", Place::centered({260, 84}, {0, -120}), flow, &UIController::rewardclose,
                 false);

    GameObject& none = modal(canvas, "video_popup", {600, 380}, "SORRY", flow.video_popup);
    flow.video_popupanim = &none;
    none.addComponent<ui::ScaleTween>(0.0f, 1.0f, 0.3, ui::Ease::OutBack);
    ui::createText(none, "Message", "No video is available right now.", Place::centered({520, 80}, {0, 10}), 34);
    actionButton(none, "failclose", "OK", Place::centered({220, 84}, {0, -110}), flow, &UIController::failclose);
}

// Unlike the modal panels this one has no veil, so the view and the controls round it stay visible
// while a hint is up.
void buildTutorial(GameObject& canvas, UIController& flow) {
    // Under the heads-up display along the top.
    ui::UiImage& tutorial = ui::createPanel(canvas, "TutorialPanel", Place::top({0, -120}, {900, 150}));
    // The component that handles the hints is added to the text's own object, which starts out
    // with hint 0.
    ui::createText(tutorial.gameObject(), "Message", TutorialText::hintFor(0), Place::fill(20), 34)
        .gameObject()
        .addComponent<TutorialText>();
    flow.TutorialPanel = &tutorial.gameObject();
    tutorial.gameObject().setActive(false);
}

void buildLoading(GameObject& canvas, UIController& flow) {
    // Fully opaque, unlike the veils, so nothing of the scene shows through while loading.
    ui::UiImage& loading = ui::createImage(canvas, "loading", Place::fill(), {0.08f, 0.1f, 0.18f, 1});
    ui::createText(loading.gameObject(), "Title", "LOADING...", Place::centered({600, 90}, {0, 60}), 64, uiStyle().label);
    ui::createImage(loading.gameObject(), "Bar back", Place::centered({700, 40}, {0, -40}), {1, 1, 1, 0.2f}, 20);
    // Lies exactly over its backing and starts with no fill; the controller keeps it to show the
    // progress.
    ui::UiImage& bar = ui::createImage(loading.gameObject(), "loadingProgbar", Place::centered({700, 40}, {0, -40}),
                                       uiStyle().primary, 20);
    bar.setType(ui::ImageType::FilledHorizontal);
    bar.setFillAmount(0.0f);
    flow.loading = &loading.gameObject();
    flow.loadingProgbar = &bar;
    loading.gameObject().setActive(false);
}

}  // namespace

// Call once for a scene, with a controller that already exists, since its fields are written
// throughout. The back key's list refers to panels and buttons by name, so renaming an element in
// a builder means changing its entry there too.
void buildDrivingUi(engine::World& world, UIController& flow) {
    GameObject& canvas = ui::createCanvas(world, "DrivingCanvas");
    // Later siblings draw on top: the driving controls and the tutorial under every panel, the loading
    // screen over everything.
    buildControls(canvas, flow);
    buildTutorial(canvas, flow);
    buildPause(canvas, flow);
    // Has to come after the controls, whose display it searches the canvas for to attach the stars
    // and the result line.
    buildResults(canvas, flow);
    buildPopups(canvas, flow);
    buildLoading(canvas, flow);
    // Back pauses the drive and resumes it from the pause panel; on a level's result it leaves for the
    // menu, as a phone's back key leaves a finished game (the completion is paid already).
    addBackKey(world, {
                          {"loading", ""},
                          {"video_popup", "failclose"},
                          {"RewardedVideo", "rewardclose"},
                          {"allLevelsDone", "MainMenu"},
                          {"levelFail", "MainMenu"},
                          {"levelComplete", "MainMenu"},
                          {"pausePanel", "Resume"},
                          {"controlsPanel", "PauseButton"},
                      });
    // Found by the name the controls builder gave it, and used at once, so that builder must have
    // run and the two names must agree.
    GameObject* pause = canvas.findDescendant("PauseButton");
    canvas.addComponent<PauseWhenHidden>().pauseButton = pause->getComponent<ui::Button>();
}

}  // namespace content
