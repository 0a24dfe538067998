#pragma once
// The driving scene's in-level flow: the start of a run (tutorial, control scheme), the level-end
// sequences with their panels, coins and unlock, the revive, the pause panel with its sound toggles,
// and the ways out (restart, next level, menu) behind the loading rule.

#include <array>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "driving/LevelResults.h"
#include "driving/reviveManager.h"
#include "engine/core/Component.h"
#include "flow/SceneLoading.h"
#include "engine/core/SceneManager.h"

namespace engine::ui {
class Toggle;
class UiImage;
}  // namespace engine::ui
namespace vehicle {
class MobileControls;
}
class LevelRun;
class LevelRunOwner;

class UIController : public engine::Behaviour<UIController>, public ReviveWatcher {
public:
    using ObjectRef = engine::Ref<engine::GameObject>;

    ObjectRef levelComplete;
    ObjectRef levelFail;
    ObjectRef controlsPanel;
    ObjectRef pausePanel;
    ObjectRef loading;
    ObjectRef RewardedVideo;
    ObjectRef video_popup;
    ObjectRef video_popupanim;
    ObjectRef rewardanim;
    engine::Ref<vehicle::MobileControls> mobileButtons;
    engine::Ref<engine::ui::Toggle> bgSound;
    engine::Ref<engine::ui::Toggle> sfxSound;
    ObjectRef ReviveButton;
    std::vector<ObjectRef> levelcompletebtns;
    std::vector<ObjectRef> levelpausebtns;
    std::vector<ObjectRef> levelfailbtns;
    ObjectRef completecoins;
    // Whether a result panel (complete or fail) has been shown in this run since the last revive.
    bool ifDone() const;
    ObjectRef TutorialPanel;
    std::shared_ptr<engine::AsyncLoad> sceneAo;
    engine::Ref<engine::ui::UiImage> loadingProgbar;
    // Shown instead of a course once every level has been played (a level number above 100).
    ObjectRef allLevelsDone;
    // The store pages of ad1() to ad3(): settings of the scene.
    std::array<std::string, 3> promotionLinks;

    static inline std::string reward;
    static constexpr float LOAD_READY_PERCENTAGE = kLoadReadyProgress;

    static constexpr int kLevelCoins = LevelResults::kLevelCoins;
    static constexpr int kRewardCoins = 500;

    // Level end.
    engine::Routine LevelComplete();
    engine::Routine LevelFail();
    void Revive();
    // The revive gives the truck back: the controls show again and the fail panel goes.
    void revived() override;
    void rewardopen();
    void rewardclose();
    void failopen();
    void failclose();
    void ShowRewardedAd(const std::string& rewardName);
    void RwardedComplete();
    engine::Routine GiveReward();

    // Start, pause and the ways out.
    void SelectCarControls(int controlNo);
    void PauseButton();
    void Resume();
    void bGToggle();
    void sfxToggle();
    void Restart();
    void MainMenu();
    void Next();
    void ad1();
    void ad2();
    void ad3();

    void start() override;
    static std::span<const engine::NamedRoutine<UIController>> namedRoutines();

private:
    engine::Routine coinTicks();
    static constexpr int kCoinTicks = 8;
    static constexpr double kCoinTickSeconds = 0.07;
    LevelRun* run() const;
    mutable engine::Ref<LevelRunOwner> runOwner_;
    void ShowRewardedVideo() {}
    engine::Routine rewarddelay();
    engine::Routine faildelay();
    engine::Routine waitForTutorial();
    engine::Routine pausedelay();
    engine::Routine WaitForLoading(std::string sceneLoad);
    engine::Routine WaitForNext();
    void adBlock(int placement);
    void playClick();
    int levelNo() const;
};
