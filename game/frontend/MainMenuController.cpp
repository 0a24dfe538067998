/*
 * Runs the menu scene: it swaps panels, hands the camera between its animator and a scripted turn,
 * steps the truck pictures, locks level buttons and starts the driving scene. start() reads the
 * entry flags and the saved progress, then picks the first panel. Timed transitions come in pairs:
 * a handler starts the tweens at once, and a routine swaps the panels after a short wait, so the
 * one leaving stays visible while it moves. update() only serves the camera turn, through `islerp`
 * and `fraction`. Ad calls are skipped when there is no AdsManager, and the menu goes on without
 * them.
 */
#include "frontend/MainMenuController.h"

#include <algorithm>
#include <string>

#include "native/NativeLayer.h"
#include "flow/SceneLoading.h"
#include "engine/animation/Animator.h"
#include "engine/core/Analytics.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScaleTween.h"
#include "engine/ui/SlideTween.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiImage.h"
#include "flow/PanelMotion.h"
#include "frontend/Carselection.h"
#include "frontend/LevelPages.h"
#include "frontend/LevelUnlocks.h"
#include "profile/Coins.h"
#include "profile/GraphicsSettings.h"
#include "profile/ControlScheme.h"
#include "profile/Garage.h"
#include "profile/PrefKeys.h"
#include "profile/Progress.h"
#include "profile/SoundManager.h"
#include "services/AdPlacements.h"
#include "services/AdsManager.h"
#include "services/AnalyticsEvents.h"

namespace {

using ObjectRef = MainMenuController::ObjectRef;


using flow::playTween;
using flow::playTweens;
using flow::show;


// The engine's normalised linear blend of two rotations: along the shorter way, normalised afterwards.
engine::Quat nlerp(const engine::Quat& from, engine::Quat to, float t) {
    // The caller's fraction keeps growing while a turn is on, so it is cut off at 1 here; beyond
    // that the blend would overshoot the target.
    t = std::clamp(t, 0.0f, 1.0f);
    // A quaternion and its negative are the same rotation. A negative dot product means the blend
    // would go the long way round, so the target's sign is flipped first.
    if (glm::dot(from, to) < 0.0f) to = -to;
    const engine::Quat blend(from.w + (to.w - from.w) * t, from.x + (to.x - from.x) * t,
                             from.y + (to.y - from.y) * t, from.z + (to.z - from.z) * t);
    // A linear blend is shorter than unit length. Halfway from no turn (w 1) to 90 degrees about y
    // (w 0.707, y 0.707) gives w 0.854, y 0.354, of length 0.924; normalised, that is w 0.924, y
    // 0.383, a turn of 45 degrees.
    return glm::normalize(blend);
}

}  // namespace

// startRoutine("WaitForLoading") and startRoutine("GiveReward") name their routines by string, so
// an entry's text has to match the text at the call.
std::span<const engine::NamedRoutine<MainMenuController>> MainMenuController::namedRoutines() {
    // Static, because the returned span only points at the table and has to stay valid after the
    // return.
    static const engine::NamedRoutine<MainMenuController> table[] = {
        {"WaitForLoading", &MainMenuController::WaitForLoading},
        {"GiveReward", &MainMenuController::GiveReward},
        {"bannerdel", &MainMenuController::bannerdel},
        {"bottomdelay", &MainMenuController::bottomdelay},
        {"carbottom", &MainMenuController::carbottom},
    };
    return table;
}

void MainMenuController::playClick() { flow::playClick(gameObject().world()); }

// ---- start-up and the camera

void MainMenuController::start() {
    startRoutine(bannerdel());
    // With `anim` set the bottom buttons pop up at once; otherwise they wait 1.8 seconds first.
    startRoutine(anim ? carbottom() : bottomdelay());
    show(cam2, false);
    // The time scale outlives a change of scene, so a paused or slowed one would carry over into
    // the menu.
    engine::Time::setTimeScale(1.0);
    currentCar = Garage::stepperStart();
    // Has to come before checkLevels(), which sets the locks from this copy and not from the saved
    // progress.
    unlockLevels = Progress::unlocked();
    UpdateCoins();
    checkLevels();
    CheckControls();
    showDetail();
    // The banner stays hidden until bannerdel() asks for it, three seconds into the menu.
    if (AdsManager* facade = adsFacade()) facade->HIDE_BANNER();
    if (isMainMenu)
        show(mainMenu, true);
    else
        notmm();
}

void MainMenuController::update() {
    if (!cameraMain || !startMarker) return;
    engine::Transform& camera = cameraMain->transform();
    if (islerp) {
        // Each frame blends from the camera's present rotation, not from where the turn began, so
        // the share applies to what is left. At speed 1 and 0.1 second a frame, the first frame
        // covers about a tenth, the second a fifth of the rest, leaving about 0.72 of the angle;
        // from a fraction of 1 on, the camera holds the marker's rotation.
        fraction += static_cast<float>(engine::Time::deltaTime()) * speed;
        camera.setRotation(nlerp(camera.rotation(), startMarker->transform().rotation(), fraction));
    }
    // The marker follows the camera's position, so only its rotation matters as a target. This
    // runs whether or not a turn is on.
    startMarker->transform().setPosition(camera.position());
}

// Leaves `fraction` alone: cameraToAnimation() is what zeroes it, so a turn after the idle
// animation starts from 0, while a second call during a turn lets it carry on.
void MainMenuController::cameraToTurn() {
    islerp = true;
    // The animator is switched off so that it does not drive the camera against the turn in
    // update().
    if (cameraMain)
        if (auto* animator = cameraMain->getComponent<engine::Animator>()) animator->setEnabled(false);
}

void MainMenuController::cameraToAnimation() {
    // Both fields are reset before the camera is checked, so the turn ends even when no camera is
    // set.
    fraction = 0.0f;
    islerp = false;
    if (!cameraMain) return;
    if (auto* animator = cameraMain->getComponent<engine::Animator>()) {
        animator->setEnabled(true);
        animator->play("RotatingAnimCaam");
    }
}

engine::Routine MainMenuController::bannerdel() {
    co_await engine::WaitSeconds{3.0};
    if (AdsManager* facade = adsFacade()) facade->CallBannerAd(AdPlacement::MainMenu);
}

// The elements start one after another: with five of them, the first at 1.8 seconds and the last
// at 2.6.
engine::Routine MainMenuController::bottomdelay() {
    co_await engine::WaitSeconds{1.8};
    for (const ObjectRef& element : bottomelements) {
        playTween<engine::ui::ScaleTween>(element, true);
        co_await engine::WaitSeconds{0.2};
    }
}

engine::Routine MainMenuController::carbottom() {
    for (const ObjectRef& element : bottomelements) {
        playTween<engine::ui::ScaleTween>(element, true);
        co_await engine::WaitSeconds{0.2};
    }
}

void MainMenuController::UpdateCoins() {
    const std::string balance = std::to_string(Coins::balance());
    for (const auto& label : coinText)
        if (label) label->setText(balance);
}

// ---- transitions

void MainMenuController::PlayButton() {
    startRoutine(maindelay());
    playTweens<engine::ui::SlideTween>(modesanim, true);
    playTweens<engine::ui::ScaleTween>(bottomelements, false);
    if (AdsManager* facade = adsFacade()) facade->CallInterstitialAd(AdPlacement::MainMenu);
}

// The 0.4 seconds let the tweens started by PlayButton() be seen before the main menu goes.
engine::Routine MainMenuController::maindelay() {
    co_await engine::WaitSeconds{0.4};
    show(mainMenu, false);
    show(cam2, true);
    show(vehiclepanel, true);
}

void MainMenuController::vehicletomodesel() {
    playTweens<engine::ui::SlideTween>(modesanim, true);
    cameraToAnimation();
    startRoutine(vehicledelay());
    playClick();
    if (auto* showcase = gameObject().world().findObjectOfType<Carselection>()) showcase->firstcar();
}

engine::Routine MainMenuController::vehicledelay() {
    // Started on its own and not awaited, so the panels change after 0.1 second while the buttons
    // are still popping up one by one.
    startRoutine(carbottom());
    co_await engine::WaitSeconds{0.1};
    show(vehiclepanel, false);
    show(cam2, false);
    show(mainMenu, true);
}

void MainMenuController::modesel() {
    cameraToAnimation();
    show(vehiclepanel, false);
    show(cam2, false);
    show(levelSelect, true);
    // The page of the next level to play slides in (found once the select is up).
    if (auto* pages = gameObject().world().findObjectOfType<LevelPages>())
        pages->open(LevelPages::pageOf(static_cast<int>(std::clamp<int64_t>(int64_t{unlockLevels} + 1, 1, PrefKeys::kLevelCount))));
    UpdateCoins();
    if (AdsManager* facade = adsFacade()) facade->CallInterstitialAd(AdPlacement::MidScene1);
}

void MainMenuController::backFromLevelSelect() {
    cameraToTurn();
    show(cam2, true);
    // The page starts to slide out while the level select is still shown; lvdelay() hides the
    // select only after the hand-over time, or the slide would be cut off.
    if (auto* pages = gameObject().world().findObjectOfType<LevelPages>()) pages->close();
    checkCarButtonMode();
    playClick();
    startRoutine(lvdelay());
}

engine::Routine MainMenuController::lvdelay() {
    co_await engine::WaitSeconds{flow::kPageHandOverSeconds};
    show(vehiclepanel, true);
    show(levelSelect, false);
}

void MainMenuController::EquipCar(int mode) {
    if (auto* showcase = gameObject().world().findObjectOfType<Carselection>()) showcase->firstcar();
    cameraToTurn();
    // The sign is checked before the cast to an unsigned index. A mode outside the list shows no
    // mode object, but the rest of the transition still runs.
    if (mode >= 0 && static_cast<size_t>(mode) < Modes.size()) show(Modes[static_cast<size_t>(mode)], true);
    playTweens<engine::ui::SlideTween>(modesanim, false);
    startRoutine(modedelay());
    engine::Analytics::customEvent(AnalyticsEvents::MainMenuCarSelected);
}

engine::Routine MainMenuController::modedelay() {
    co_await engine::WaitSeconds{flow::kPageHandOverSeconds};
    show(CarSelect, false);
    show(cam2, true);
    show(vehiclepanel, true);
}

void MainMenuController::backFromCarSelect() {
    playTweens<engine::ui::SlideTween>(modesanim, false);
    startRoutine(carbottom());
    startRoutine(cardelay());
    playClick();
}

engine::Routine MainMenuController::cardelay() {
    co_await engine::WaitSeconds{0.2};
    show(mainMenu, true);
    show(CarSelect, false);
}

// start() comes here when `isMainMenu` is false. The panels change at once, without the wait that
// the button transitions have.
void MainMenuController::notmm() {
    // Per sliding element, so an empty list leaves both panels as they are.
    for (const ObjectRef& element : modesanim) {
        playTween<engine::ui::SlideTween>(element, true);
        show(mainMenu, false);
        show(CarSelect, true);
    }
}

// ---- the menu's truck stepper

void MainMenuController::right() { stepStepper(+1); }
void MainMenuController::left() { stepStepper(-1); }

void MainMenuController::stepStepper(int delta) {
    const int last = static_cast<int>(cars.size()) - 1;
    // The stepper stops at both ends and does not wrap: with four trucks, right() at index 3
    // changes nothing and only the click sounds.
    const bool canStep = delta > 0 ? currentCar < last : currentCar > 0;
    if (canStep) {
        // Everything is hidden first, so only the truck and the price tag of the new position are
        // shown afterwards.
        for (const ObjectRef& car : cars) show(car, false);
        for (const ObjectRef& tag : carPrices) show(tag, false);
        currentCar += delta;
        // Has to follow the change of `currentCar`, which it reads to choose the picture.
        checkCarButtonMode();
        const auto index = static_cast<size_t>(currentCar);
        if (const ObjectRef& car = cars[index]) {
            if (carPoint) car->transform().setPosition(carPoint->transform().position());
            car->setActive(true);
        }
        const bool owned = Garage::stepperOwns(currentCar);
        show(coins_Button, !owned);
        // The price list may be shorter than the truck list; a truck without an entry just shows
        // no tag.
        if (index < carPrices.size()) show(carPrices[index], !owned);
    }
    playClick();
}

void MainMenuController::checkCarButtonMode() {
    if (!prices) return;
    // The first truck has no price picture, so entry 0 of `pricesSprite` is not used here. For the
    // others the picture's index is the truck's.
    if (currentCar == 0) {
        prices->gameObject().setActive(false);
        return;
    }
    prices->gameObject().setActive(true);
    // A saved stepper position past the pictures keeps the picture it has.
    if (currentCar > 0 && static_cast<size_t>(currentCar) < pricesSprite.size())
        prices->setPicture(pricesSprite[static_cast<size_t>(currentCar)]);
}

// ---- level select and loading

void MainMenuController::checkLevels() {
    // A saved progress below 0 still opens level 1 (one above 100 opens all of them anyway).
    const int64_t open = std::max(unlockLevels, 0);
    for (size_t i = 0; i < Levels.size(); ++i) {
        engine::GameObject* button = Levels[i].get();
        if (!button) continue;
        if (auto* unlocks = button->getComponent<LevelUnlocks>()) unlocks->levelNo = static_cast<int>(i);
        // Button i is level i + 1, and the progress counts finished levels, so the next one is
        // open too: with 3 unlocked, indices 0 to 3 (levels 1 to 4) are open and the lock shows
        // from level 5. The lock must stay child 1 of the button, as LevelSelect() looks for it
        // there.
        if (engine::GameObject* lock = button->child(1)) lock->setActive(static_cast<int64_t>(i) > open);
    }
}

void MainMenuController::LevelSelect(int no, engine::GameObject* button) {
    if (AdsManager* facade = adsFacade()) facade->HIDE_BANNER();
    engine::GameObject* lock = button ? button->child(1) : nullptr;
    // The overlay itself decides, by its own active flag, so a hidden parent does not alter the
    // answer. A button without a child 1 counts as open; a null button opens nothing.
    if (button && !(lock && lock->activeSelf())) {
        // The chosen level is stored before the load begins, so that it is already set when the
        // driving scene comes up.
        Progress::setLevel(no);
        show(loading, true);
        startRoutine("WaitForLoading");
        if (AdsManager* facade = adsFacade()) facade->CallInterstitialAd(AdPlacement::Gameplay);
    }
    playClick();
}

engine::Routine MainMenuController::WaitForLoading() {
    // The load is passed as a function, so it begins when loadBehindBar() calls it and not when
    // this routine is created.
    return loadBehindBar([] { return engine::Scenes::loadAsync(kDrivingSceneName); }, loadingProgbar, &sceneAo);
}

// ---- the video for coins

void MainMenuController::rewardopen() {
    show(RewardedVideo, true);
    playTween<engine::ui::ScaleTween>(rewardanim, true);
}

// The popup's object is hidden by rewarddelay() and not here, as hiding it at once would cut the
// closing tween short. The no-video and exit popups close the same way.
void MainMenuController::rewardclose() {
    playTween<engine::ui::ScaleTween>(rewardanim, false);
    startRoutine(rewarddelay());
}

engine::Routine MainMenuController::rewarddelay() { return flow::hideAfterClosing(RewardedVideo); }

// The reward's name is ignored: whichever is asked for, the same video runs and pays
// kVideoRewardCoins.
void MainMenuController::ShowRewardedAd(const std::string&) { ShowRewardedVideo(); }

void MainMenuController::ShowRewardedVideo() {
    // The menu passes itself as the listener: a finished video comes back through
    // RewardedVideoComplete(), a missing one through RewardedVideoUnavailable().
    if (AdsManager* facade = adsFacade()) facade->CallRewardedAd(this);
}

void MainMenuController::RewardedVideoComplete() { RwardedComplete(); }

void MainMenuController::RwardedComplete() { startRoutine("GiveReward"); }

engine::Routine MainMenuController::GiveReward() {
    rewardclose();
    // The labels are not touched here; the change of balance reaches them through
    // balanceChanged().
    Coins::add(kVideoRewardCoins);
    co_await engine::WaitSeconds{0.15};
}

void MainMenuController::failopen() {
    show(video_popup, true);
    playTween<engine::ui::ScaleTween>(video_popupanim, true);
}

void MainMenuController::failclose() {
    playTween<engine::ui::ScaleTween>(video_popupanim, false);
    startRoutine(faildelay());
}

engine::Routine MainMenuController::faildelay() { return flow::hideAfterClosing(video_popup); }

// ---- exit

void MainMenuController::exitopen() {
    show(exitparent, true);
    playTween<engine::ui::SlideTween>(exitanim, true);
    if (AdsManager* facade = adsFacade()) facade->CallInterstitialAd(AdPlacement::AppExit);
}

void MainMenuController::exitclose() {
    playTween<engine::ui::SlideTween>(exitanim, false);
    startRoutine(exitdelay());
}

engine::Routine MainMenuController::exitdelay() { return flow::hideAfterClosing(exitparent); }

void MainMenuController::exitgame() { native::quit(); }

// ---- settings

void MainMenuController::openSettings() {
    show(mainMenu, false);
    show(Settings, true);
    playClick();
}

void MainMenuController::backFromSettings() {
    show(mainMenu, true);
    show(Settings, false);
    playClick();
}

void MainMenuController::SelectCarControls(int controlNo) {
    // Saved first, because CheckControls() reads the scheme back from the saved value to move the
    // highlight.
    ControlSchemes::save(controlNo);
    playClick();
    CheckControls();
}

void MainMenuController::CheckControls() {
    const engine::Vec4 half(1.0f, 1.0f, 1.0f, kHalfTint);
    const engine::Vec4 full(1.0f);
    auto imageOf = [](const engine::Ref<engine::ui::Button>& button) -> engine::ui::UiImage* {
        return button ? button->getComponent<engine::ui::UiImage>() : nullptr;
    };
    // All buttons are dimmed before one is lit, so the earlier choice loses its highlight.
    for (const auto& button : carControlsButton)
        if (auto* image = imageOf(button)) image->setColor(half);
    // A saved scheme that names no button marks the first one, the scheme the driving scene falls back to.
    int chosen = static_cast<int>(ControlSchemes::of(ControlSchemes::saved()).scheme);
    // The cast to unsigned also catches a negative value, which becomes a huge index. With three
    // buttons, a scheme of 3 or of -1 marks button 0.
    if (static_cast<size_t>(chosen) >= carControlsButton.size()) chosen = 0;
    if (!carControlsButton.empty())
        if (auto* image = imageOf(carControlsButton[static_cast<size_t>(chosen)])) image->setColor(full);
}

void MainMenuController::stepDetail() {
    // The step is stored in the preferences before showDetail() reads them, or the label would
    // show the old setting.
    GraphicsSettings::stepResolution(engine::Engine::current().prefs());
    playClick();
    showDetail();
}

void MainMenuController::showDetail() {
    if (detailLabel)
        detailLabel->setText(GraphicsSettings::detailLabel(engine::Engine::current().prefs()));
}

void MainMenuController::bGToggle() {
    // The argument is the switch turned round: true when the toggle is off, false when it is on. A
    // toggle that is not set counts as off.
    if (auto* sounds = gameObject().world().findObjectOfType<SoundManager>())
        sounds->CheckSoundsbfx(!(bfxToggle && bfxToggle->isOn()));
}

// The effects switch is left alone on purpose: the menu never silences its effects.
void MainMenuController::sfxToggle(engine::ui::Toggle*) {}

// ---- outside links

void MainMenuController::openLink(const std::string& address, bool click) {
    native::openAddress(address);
    if (click) playClick();
}

void MainMenuController::More() { openLink(moreLink, true); }
void MainMenuController::Rate() { openLink(rateLink, true); }
void MainMenuController::privacyPolicy() { openLink(privacyLink, true); }
void MainMenuController::ad1() { openLink(promotionLinks[0], false); }
void MainMenuController::ad2() { openLink(promotionLinks[1], false); }
void MainMenuController::ad3() { openLink(promotionLinks[2], false); }
void MainMenuController::ad4() { openLink(promotionLinks[3], false); }
