#pragma once
// The menu scene's controller: the panel graph (main menu, garage, level select, CarSelect, settings,
// loading screen) with its timed transitions, the menu camera's turn between its idle animation and
// the rest orientation of `startMarker`, the coin labels, the small truck stepper, the level buttons
// with the loading rule, and the menu's popups, settings and outside links.
//
// Its two class-level flags live for the whole run: the driving scene sets them before it leaves, and
// the menu reads them when it starts. Everything else is rebuilt each time the menu scene loads.

#include <array>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Image.h"
#include "flow/SceneLoading.h"
#include "engine/core/SceneManager.h"
#include "flow/MenuEntry.h"
#include "frontend/LevelUnlocks.h"
#include "profile/Coins.h"
#include "services/IRewardedVideoListener.h"

namespace engine::ui {
class Button;
class Text;
class Toggle;
class UiImage;
}  // namespace engine::ui

class MainMenuController : public engine::Behaviour<MainMenuController, LevelChooser>,
                           public IRewardedVideoListener,
                           public Coins::BalanceWatcher {
public:
    using ObjectRef = engine::Ref<engine::GameObject>;

    // The run-wide entry flags (see flow/MenuEntry.h), under the controller's names.
    static inline bool& isMainMenu = flow::MenuEntry::isMainMenu;
    static inline bool& anim = flow::MenuEntry::anim;

    // ---- navigation
    ObjectRef mainMenu;
    ObjectRef vehiclepanel;
    ObjectRef cam2;
    ObjectRef levelSelect;
    ObjectRef CarSelect;
    std::vector<ObjectRef> Modes;
    std::vector<ObjectRef> modesanim;       // each with a slide tween
    std::vector<ObjectRef> bottomelements;  // each with a scale tween
    ObjectRef lv1to5;                       // with a slide tween
    ObjectRef lv6to10;                      // with a slide tween
    std::vector<engine::Ref<engine::ui::Text>> coinText;
    ObjectRef cameraMain;                   // with an animator
    ObjectRef startMarker;
    float speed = 1.0f;
    // The camera turn: progress of the current turn, and whether the camera turns toward the marker.
    float fraction = 0.0f;
    bool islerp = false;

    // ---- the menu's own truck stepper (saves nothing)
    std::vector<ObjectRef> cars;
    std::vector<ObjectRef> carPrices;
    engine::Ref<engine::ui::UiImage> prices;
    std::vector<std::shared_ptr<const engine::Image>> pricesSprite;
    ObjectRef coins_Button;
    ObjectRef carPoint;
    int currentCar = 0;

    // ---- level select and loading
    std::vector<ObjectRef> Levels;  // entry i: the button of level i + 1, its child 1 the lock overlay
    int unlockLevels = 0;
    ObjectRef loading;
    engine::Ref<engine::ui::UiImage> loadingProgbar;
    std::shared_ptr<engine::AsyncLoad> sceneAo;
    static constexpr float LOAD_READY_PERCENTAGE = kLoadReadyProgress;

    // ---- popups, settings and links
    ObjectRef RewardedVideo;
    ObjectRef rewardanim;       // with a scale tween
    ObjectRef video_popup;
    ObjectRef video_popupanim;  // with a scale tween
    ObjectRef exitparent;
    ObjectRef exitanim;         // with a slide tween
    ObjectRef Settings;
    std::vector<engine::Ref<engine::ui::Button>> carControlsButton;
    engine::Ref<engine::ui::Toggle> bfxToggle;
    engine::Ref<engine::ui::Text> detailLabel;  // the settings' detail button's text
    std::string moreLink;
    std::string rateLink;
    std::string privacyLink;
    // The store pages of ad1() to ad4().
    std::array<std::string, 4> promotionLinks;

    static constexpr int kVideoRewardCoins = 500;
    static constexpr float kHalfTint = 0.5f;

    // ---- navigation (bound to controls unless noted)
    void PlayButton();
    void vehicletomodesel();
    void modesel();
    void backFromLevelSelect();
    void EquipCar(int mode);
    void backFromCarSelect();
    void notmm();
    void UpdateCoins();
    // No video to show: the no-video popup opens and the offer closes.
    void RewardedVideoUnavailable() override {
        failopen();
        rewardclose();
    }
    // Every change of the balance shows on the coin labels at once.
    void balanceChanged(int32_t) override { UpdateCoins(); }

    // ---- stepper
    void left();
    void right();
    void checkCarButtonMode();

    // ---- level select
    void checkLevels();
    void LevelSelect(int no, engine::GameObject* button) override;

    // ---- popups, settings and links
    void rewardopen();
    void rewardclose();
    void ShowRewardedAd(const std::string& rewardName);
    void RewardedVideoComplete() override;
    void failopen();
    void failclose();
    void exitopen();
    void exitclose();
    void exitgame();
    void openSettings();
    void backFromSettings();
    void SelectCarControls(int controlNo);
    void bGToggle();
    // The world's drawing detail (its resolution), stepped AUTO -> 100% -> 75% -> 50% -> AUTO; the next
    // scene loaded uses the new one.
    void stepDetail();
    void sfxToggle(engine::ui::Toggle* isOn);
    void More();
    void Rate();
    void privacyPolicy();
    void ad1();
    void ad2();
    void ad3();
    void ad4();

    void start() override;
    void update() override;
    static std::span<const engine::NamedRoutine<MainMenuController>> namedRoutines();

    // Step sequences, public so the scene and tests can name them.
    engine::Routine WaitForLoading();
    engine::Routine GiveReward();

private:
    engine::Routine bannerdel();
    engine::Routine bottomdelay();
    engine::Routine carbottom();
    engine::Routine maindelay();
    engine::Routine vehicledelay();
    engine::Routine modedelay();
    engine::Routine lvdelay();
    engine::Routine cardelay();
    engine::Routine rewarddelay();
    engine::Routine faildelay();
    engine::Routine exitdelay();

    void ShowRewardedVideo();
    void RwardedComplete();
    void CheckControls();
    void showDetail();
    void stepStepper(int delta);
    // The camera handed to the turn toward `startMarker`, or back to its idle animation.
    void cameraToTurn();
    void cameraToAnimation();
    void playClick();
    void openLink(const std::string& address, bool click);
};
