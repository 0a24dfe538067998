#pragma once
// The daily reward calendar on its panel: each time the panel becomes active it either offers the day
// that the selection rule picks (at least 24 hours after the previous offer) or shows the time left
// until the next one. Claiming counts the coin balance up while twenty coins fly across the panel,
// and the day's coins are added to the saved balance.
//
// Two saved values carry it between runs: the local instant of the last offer ("M_time", written when
// a gift is offered, not when it is claimed) and the day counter ("M_Day"). The claimed day goes
// under "LastReward", which RewardChild shows.
//
// Claimed coins are never lost: the claimed day and its coins are saved together, as one change, the
// moment the gift is claimed; the count-up only shows them arriving. Nor is an offered gift: the day
// on offer is saved with the offer ("RewardOnOffer") and stays claimable, across closing the panel and
// restarting the game, until it is claimed. A clock set back only lengthens the wait.

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/WallClock.h"
#include "engine/core/Image.h"
#include "profile/Coins.h"
#include "rewards/DailyRewaredPattern.h"

namespace engine::ui {
class RectTransform;
class Text;
class UiImage;
}  // namespace engine::ui

class DailyRewared : public engine::Behaviour<DailyRewared>, public ::Coins::BalanceWatcher {
public:
    using ObjectRef = engine::Ref<engine::GameObject>;
    using TextRef = engine::Ref<engine::ui::Text>;
    using RectRef = engine::Ref<engine::ui::RectTransform>;

    // The seven day tiles, day 1 first; each carries a button. Child 0 marks the day just claimed,
    // children 2 and 4 are marks that ButtonsSetting hides (child 2 of day 1: the first gift ever).
    std::vector<RectRef> _dailyPanels;
    std::vector<std::shared_ptr<const engine::Image>> rewardBigImages;  // day d: entry d - 1
    std::vector<int> Coins;                                             // day d pays entry d - 1
    engine::Ref<engine::ui::UiImage> rewardBigImage;
    ObjectRef nextRewardTime;
    ObjectRef dailyRewardParent;

private:
    std::string _m_pref_LastCollectedGift;

public:
    ObjectRef Claimbtn;
    ObjectRef Claimbtn2;
    TextRef remainingTimetxt;
    TextRef remaingTimeTextInPopup;

private:
    engine::RoutineHandle countdown_;

public:
    int32_t _iDayDurationInSeconds = 86400;
    ObjectRef claimnow;
    ObjectRef timerr;
    TextRef mmtxt;
    TextRef txt_rewaredquantity;

private:
    std::string _str_PreviousAvailedTime;
    std::string DaysPref;
    std::chrono::milliseconds travelTime{0};

public:
    double Days = 0.0;
    ObjectRef _rewarededPanel;
    int32_t rewaredNo = 0;
    RectRef coinsInitialPos;
    RectRef coinsFinalPos;
    ObjectRef coins;
    DailyRewaredPattern _DailyRewardPAttern = DailyRewaredPattern::System_1;

    DailyRewared();

    void onEnable() override;
    void onDisable() override;
    static std::span<const engine::NamedRoutine<DailyRewared>> namedRoutines();
    // The panel's balance follows every payment, but for the claim's own count-up.
    void balanceChanged(int32_t balance) override;

    void GetYourGift(int _GiftNo);
    void Rewared(int _rewaredNo);
    void ClaimRewared();
    void CloseRewaredPopup();
    void Claim2XrewaredSucces();
    void ButtonsSetting();

    // The span since the last offer as last computed, and whether a countdown runs (for checks).
    std::chrono::milliseconds elapsedSinceOffer() const { return travelTime; }
    bool countdownRunning() const;

    static constexpr int kFlyingCoins = 20;
    static constexpr int kCountUpSteps = 20;

private:
    void DailyGiftAvail();
    engine::Routine ShowRemainingTime();
    engine::Routine CoinsAnimation(int amount);
    engine::Routine CoinsAnimationForClaim();
    engine::Routine CoinFlyingAnimation();
    engine::Routine EnableDailyRewardRemainingTimeText();
    engine::Routine WaitForSecondsAndExecute(float waitTime, std::function<void()> _action);

    // The saved offer instant; empty when absent or when its text cannot be read back.
    std::optional<engine::LocalTime> storedOfferTime() const;
    // Steps 1 to 3 of the check: travelTime := now - the stored instant (or the reference instant).
    void measureTravelTime();
    void lockTiles();
    void setCountdownText(const std::string& text);
    // The saved day on offer and not yet claimed, 1 to 7, or 0.
    int dayOnOffer() const;
    // The time left until the next gift, on the labels at once (no stale text for the first second).
    void showRemainingTime();
    // The saved balance on the panel (the menu's labels follow every change of it by themselves).
    void showBalance();
    void showCoins(int32_t balance);

    // A claim's count-up is on screen (the balance is saved already).
    bool countingUp_ = false;
    int pendingCountUp_ = 0;
};
