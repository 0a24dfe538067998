/*
 * Runs the panels, sounds and scene changes around one driven level. Button handlers act at once
 * and hand what must wait to routines: closing popups, the tutorial, scene loads. The outcome
 * lives in the LevelRun reached through run(), whose result-shown flag keeps a second end panel
 * from opening until a revive clears it. Pausing stops game time, so waits counted in game time
 * stop with it. The ad facade, the sound manager and the run may be absent, so they are checked
 * before use.
 */
#include "driving/UIController.h"

#include "analytics/AnalyticsService.h"
#include "vehicle/MobileControls.h"
#include "native/NativeLayer.h"
#include "driving/LevelRunOwner.h"
#include "flow/SceneLoading.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/ScaleTween.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiImage.h"
#include "assembly/LevelRecipes.h"
#include "flow/MenuEntry.h"
#include "flow/PanelMotion.h"
#include "profile/Coins.h"
#include "profile/ControlScheme.h"
#include "profile/Progress.h"
#include "profile/SoundManager.h"
#include "services/AdPlacements.h"
#include "services/AdsManager.h"
#include "services/AnalyticsEvents.h"

namespace {

using flow::show;

void playTween(const UIController::ObjectRef& object, bool forward) { flow::playTween<engine::ui::ScaleTween>(object, forward); }

void playTweens(const std::vector<UIController::ObjectRef>& buttons, bool forward) {
    flow::playTweens<engine::ui::ScaleTween>(buttons, forward);
}

}  // namespace

// Lets startRoutine take these routines by name, as start() and RwardedComplete() do, so the
// strings there must match the ones here. The table is static because the returned span only
// points into it.
std::span<const engine::NamedRoutine<UIController>> UIController::namedRoutines() {
    static const engine::NamedRoutine<UIController> table[] = {
        {"LevelComplete", &UIController::LevelComplete},
        {"LevelFail", &UIController::LevelFail},
        {"GiveReward", &UIController::GiveReward},
        {"waitForTutorial", &UIController::waitForTutorial},
    };
    return table;
}

LevelRun* UIController::run() const {
    // Held from the start: while the scene is being left the level controller is no longer found by
    // type, and a crossed finish must still be settled then.
    if (!runOwner_) runOwner_ = gameObject().world().findObjectOfType<LevelRunOwner>();
    return runOwner_ ? &runOwner_->run() : nullptr;
}

bool UIController::ifDone() const {
    const LevelRun* level = run();
    return level && level->resultShown();
}

int UIController::levelNo() const {
    const LevelRun* level = run();
    return level ? level->levelNo() : 0;
}

void UIController::playClick() { flow::playClick(gameObject().world()); }

void UIController::adBlock(int placement) {
    if (AdsManager* facade = adsFacade()) {
        facade->CallInterstitialAd(placement);
        facade->CallBannerAd(placement);
        facade->HIDE_BANNER();
    }
}

// ---- level end

engine::Routine UIController::LevelComplete() {
    co_await engine::WaitSeconds{2.0};
    // Checked after the wait, as the other end routine may have shown its panel in those two
    // seconds.
    if (ifDone()) co_return;
    show(levelComplete, true);
    show(controlsPanel, false);
    playTweens(levelcompletebtns, true);
    // The level's progress and coins were saved when the finish was crossed; the panel counts them in.
    startRoutine(coinTicks());
    adBlock(AdPlacement::OnSuccess);
    if (LevelRun* level = run()) level->showResult();
}

engine::Routine UIController::coinTicks() {
    // The level's coins counted in, a tick at a time.
    for (int tick = 0; tick < kCoinTicks; ++tick) {
        if (auto* sounds = gameObject().world().findObjectOfType<SoundManager>()) sounds->playCue(SoundCue::Coin);
        // Eight ticks 0.07 s apart take about 0.56 s. The wait is in real time, so the ticks go on
        // even if game time is stopped meanwhile.
        co_await engine::WaitRealtime{kCoinTickSeconds};
    }
}

engine::Routine UIController::LevelFail() {
    co_await engine::WaitSeconds{2.0};
    if (ifDone()) co_return;
    playTweens(levelfailbtns, true);
    show(levelFail, true);
    show(controlsPanel, false);
    adBlock(AdPlacement::OnFailure);
    // The button is offered only where a revive manager can act on it.
    if (gameObject().world().findObjectOfType<reviveManager>()) show(ReviveButton, true);
    if (LevelRun* level = run()) level->showResult();
}

void UIController::Revive() {
    if (AdsManager* facade = adsFacade()) facade->HIDE_BANNER();
    // The run goes on from its next attempt: a later finish or a new crash ends it again.
    if (LevelRun* level = run()) level->revive();
    if (auto* revive = gameObject().world().findObjectOfType<reviveManager>()) revive->Revive();
}

void UIController::revived() {
    if (controlsPanel) controlsPanel->setActive(true);
    if (levelFail) levelFail->setActive(false);
}

void UIController::rewardopen() {
    show(RewardedVideo, true);
    playTween(rewardanim, true);
}

void UIController::rewardclose() {
    // The panel stays active while its tween plays backward; the routine hides it afterwards.
    playTween(rewardanim, false);
    startRoutine(rewarddelay());
}

engine::Routine UIController::rewarddelay() { return flow::hideAfterClosing(RewardedVideo); }

void UIController::failopen() {
    show(video_popup, true);
    playTween(video_popupanim, true);
}

void UIController::failclose() {
    playTween(video_popupanim, false);
    startRoutine(faildelay());
}

engine::Routine UIController::faildelay() { return flow::hideAfterClosing(video_popup); }

void UIController::ShowRewardedAd(const std::string& rewardName) { reward = rewardName; }

void UIController::RwardedComplete() { startRoutine("GiveReward"); }

engine::Routine UIController::GiveReward() {
    rewardclose();
    Coins::add(kRewardCoins);
    // The driving scene holds no menu, so there is no coin display to refresh here.
    engine::Log::debug("reward SuccessFull ");
    co_await engine::WaitSeconds{0.15};
}

// ---- start, pause and the ways out

void UIController::start() {
    // Called for its side effect: it finds the run's owner now and keeps it in runOwner_.
    run();
    if (AdsManager* facade = adsFacade()) {
        facade->HIDE_BANNER();
        facade->LevelStarted();
    }
    if (!Progress::tutorialSeen()) {
        startRoutine("waitForTutorial");
        // Marked at once, not when the panel closes, so leaving within the three seconds does not
        // bring the tutorial back next time.
        Progress::markTutorialSeen();
    }
    SelectCarControls(ControlSchemes::saved());
    // Past the last level there is no course to drive, so the controls give way to the closing
    // panel.
    if (levelNo() > kLastLevel) {
        show(controlsPanel, false);
        show(allLevelsDone, true);
    }
}

void UIController::SelectCarControls(int controlNo) {
    if (mobileButtons) mobileButtons->selectScheme(controlNo);
    playClick();
}

engine::Routine UIController::waitForTutorial() {
    show(TutorialPanel, true);
    // Game time: it stands still under the pause panel and under a full-screen advert, so the player
    // has the panel in view for all of it.
    co_await engine::WaitSeconds{3.0};
    show(TutorialPanel, false);
}

void UIController::PauseButton() {
    show(pausePanel, true);
    show(controlsPanel, false);
    playTweens(levelpausebtns, true);
    // Stops game time, and with it the run's clock and the WaitSeconds routines, until Resume()
    // sets it back to 1.
    engine::Time::setTimeScale(0.0);
    playClick();
    adBlock(AdPlacement::OnPause);
}

void UIController::Resume() {
    // Its 0.1 s is game time, so the panel goes away only because time is set running again below.
    // The short wait leaves the closing tween in view.
    startRoutine(pausedelay());
    playTweens(levelpausebtns, false);
    if (AdsManager* facade = adsFacade()) facade->HIDE_BANNER();
    show(controlsPanel, true);
    engine::Time::setTimeScale(1.0);
    playClick();
}

engine::Routine UIController::pausedelay() {
    co_await engine::WaitSeconds{0.1};
    show(pausePanel, false);
}

void UIController::bGToggle() {
    playClick();
    // Passes the reverse of the toggle: false while it is on, true when it is off or not set.
    if (auto* sounds = gameObject().world().findObjectOfType<SoundManager>())
        sounds->CheckSoundsbfx(!(bgSound && bgSound->isOn()));
}

void UIController::sfxToggle() {
    playClick();
    if (auto* sounds = gameObject().world().findObjectOfType<SoundManager>())
        sounds->checkSoundsSfx(!(sfxSound && sfxSound->isOn()));
}

void UIController::Restart() {
    if (AdsManager* facade = adsFacade()) facade->HIDE_BANNER();
    engine::Scenes::reload();
    playClick();
    analytics::logEvent(AnalyticsEvents::LevelProgression, AnalyticsEvents::Restart,
                        AnalyticsEvents::levelValue(levelNo()));
}

void UIController::MainMenu() {
    if (AdsManager* facade = adsFacade()) facade->HIDE_BANNER();
    startRoutine(WaitForLoading(kMenuSceneName));
    show(loading, true);
    playClick();
    flow::MenuEntry::isMainMenu = true;
    flow::MenuEntry::anim = true;
}

void UIController::Next() {
    flow::MenuEntry::anim = false;
    if (AdsManager* facade = adsFacade()) facade->HIDE_BANNER();
    // Stepped before the load starts, because a run built from the saved state takes its level
    // from there. This run keeps the number it was built with, so the event below names the level
    // being left.
    Progress::stepToNextLevel();
    startRoutine(WaitForNext());
    show(loading, true);
    playClick();
    flow::MenuEntry::isMainMenu = false;
    analytics::logEvent(AnalyticsEvents::LevelProgression, AnalyticsEvents::Next,
                        AnalyticsEvents::levelValue(levelNo()));
}

// The name is moved into the lambda, so the load does not depend on a string of the caller.
engine::Routine UIController::WaitForLoading(std::string sceneLoad) {
    return loadBehindBar([name = std::move(sceneLoad)] { return engine::Scenes::loadAsync(name); }, loadingProgbar,
                         &sceneAo);
}

// Loads the driving scene again by index; the level number stepped on by Next() is what makes it
// another level.
engine::Routine UIController::WaitForNext() {
    return loadBehindBar([] { return engine::Scenes::loadAsync(kDrivingSceneIndex); }, loadingProgbar, &sceneAo);
}

void UIController::ad1() { native::openAddress(promotionLinks[0]); }
void UIController::ad2() { native::openAddress(promotionLinks[1]); }
void UIController::ad3() { native::openAddress(promotionLinks[2]); }
