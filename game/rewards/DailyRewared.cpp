/*
 * Runs a daily gift calendar on a panel: when enabled, it compares the clock with the saved offer
 * instant, then shows a claimable day or a countdown that ticks every second. GetYourGift asks the
 * selection rule for a day and saves the offer, Rewared displays it, and ClaimRewared pays it and
 * starts the countdown, whose expiry leads back to GetYourGift. Saved preferences decide what is
 * due; travelTime, rewaredNo and countingUp_ are the panel's working state. Rewared has to run
 * before a claim, because it sets the day that ClaimRewared pays.
 */
#include "rewards/DailyRewared.h"

#include <algorithm>
#include <cassert>
#include <limits>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/FreeTween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "profile/Coins.h"
#include "profile/PrefKeys.h"
#include "rewards/DailyRewardRules.h"
#include "rewards/RewardChild.h"

namespace {

using namespace std::chrono_literals;
using engine::GameObject;
namespace ui = engine::ui;

constexpr double kCountdownTick = 1.0;
constexpr double kCountUpWait = 0.1;
constexpr double kCoinFlight = 0.1;
constexpr float kCoinEndScale = 0.5f;
constexpr float kClosePopupDelay = 0.45f;
constexpr float kDoubleRewardCloseDelay = 0.5f;

ui::Button* buttonOf(const engine::Ref<ui::RectTransform>& tile) {
    return tile ? tile->getComponent<ui::Button>() : nullptr;
}

void setActive(const engine::Ref<GameObject>& object, bool active) {
    if (object) object->setActive(active);
}

void setChildActive(const engine::Ref<ui::RectTransform>& tile, size_t index, bool active) {
    if (!tile) return;
    if (GameObject* child = tile->gameObject().child(index)) child->setActive(active);
}

// Moves `element` under `parent`, keeping where it shows on screen (by the latest layout).
void reparentKeepingPlace(ui::RectTransform& element, ui::RectTransform& parent) {
    GameObject* oldParent = element.gameObject().parent();
    auto* from = oldParent ? oldParent->getComponent<ui::RectTransform>() : nullptr;
    element.gameObject().setParent(&parent.gameObject(), false);
    if (!from) return;
    const engine::Vec2 onScreen = from->mapping().apply(element.pivotPointIn(from->layoutRect()));
    const engine::Vec2 wanted = parent.mapping().inverse(onScreen);
    // Shifts by the gap between where the pivot should be and where it now falls under the new
    // parent: wanted (120, 40) against (100, 10) moves the anchored position by (20, 30).
    element.setAnchoredPosition(element.anchoredPosition() + wanted - element.pivotPointIn(parent.layoutRect()));
}

}  // namespace

DailyRewared::DailyRewared()
    : _m_pref_LastCollectedGift(PrefKeys::LastReward),
      _str_PreviousAvailedTime(PrefKeys::RewardOfferTime),
      DaysPref(PrefKeys::RewardDay) {}

std::span<const engine::NamedRoutine<DailyRewared>> DailyRewared::namedRoutines() {
    // Routines are started by these exact strings, so a renamed entry needs its callers changed
    // too. The table is static because the returned span does not own it.
    static const engine::NamedRoutine<DailyRewared> table[] = {
        {"CoinsAnimation", &DailyRewared::CoinsAnimationForClaim},
        {"CoinFlyingAnimation", &DailyRewared::CoinFlyingAnimation},
        {"EnableDailyRewardRemainingTimeText", &DailyRewared::EnableDailyRewardRemainingTimeText},
    };
    return table;
}

void DailyRewared::onEnable() { DailyGiftAvail(); }

void DailyRewared::onDisable() {
    // The panel's sequences end with it; a count-up cut short shows where it was going.
    countdown_ = {};
    // Clearing the flag matters as much as the label: left set, balanceChanged would go on
    // ignoring payments when the panel is next opened.
    if (std::exchange(countingUp_, false)) showBalance();
}

bool DailyRewared::countdownRunning() const {
    return !countdown_.empty() && engine::Engine::current().routines().isRunning(countdown_);
}

std::optional<engine::LocalTime> DailyRewared::storedOfferTime() const {
    if (!engine::Prefs::hasKey(_str_PreviousAvailedTime)) return std::nullopt;
    // A text that no longer reads back (another build's form, a damaged store) counts as absent,
    // so the player gets the first gift again rather than nothing ever.
    return engine::parseLocalTime(engine::Prefs::getString(_str_PreviousAvailedTime));
}

void DailyRewared::measureTravelTime() {
    const engine::LocalTime now = engine::WallTime::now();
    // value_or evaluates its argument even when a stored instant exists, so the default text must
    // always parse.
    engine::LocalTime offered = storedOfferTime().value_or(*engine::parseLocalTime(PrefKeys::RewardOfferTimeDefault));
    // An offer more than a day ahead of the clock (a clock once set far forward, a damaged value)
    // would hold the gift back until then: it counts as made now, and is stored so.
    if (offered - now > std::chrono::seconds{_iDayDurationInSeconds}) {
        engine::Log::info("daily reward: the last offer time " + engine::formatLocalTime(offered) +
                          " is more than a day ahead of the clock; it counts as now");
        offered = now;
        engine::Prefs::setString(_str_PreviousAvailedTime, engine::formatLocalTime(now));
    }
    // Negative when the offer lies ahead of the clock: 6 hours ahead gives -6 hours, and with a
    // 24-hour day the countdown starts at 30:00:00.
    travelTime = now - offered;
}

// Clears the claimed marks as well as the buttons, so it has to run before Rewared unlocks its one
// tile.
void DailyRewared::lockTiles() {
    for (const RectRef& tile : _dailyPanels) {
        if (ui::Button* button = buttonOf(tile)) button->setInteractable(false);
        setChildActive(tile, 0, false);
    }
}

void DailyRewared::setCountdownText(const std::string& text) {
    for (const TextRef* label : {&remainingTimetxt, &remaingTimeTextInPopup, &mmtxt})
        if (*label) (*label)->setText(text);
}

void DailyRewared::showBalance() { showCoins(::Coins::balance()); }

void DailyRewared::showCoins(int32_t balance) {
    if (txt_rewaredquantity) txt_rewaredquantity->setText(std::to_string(balance));
}

void DailyRewared::balanceChanged(int32_t balance) {
    // While the claim counts its coins in, the count-up shows the balance.
    if (!countingUp_) showCoins(balance);
}

int DailyRewared::dayOnOffer() const {
    const int32_t day = engine::Prefs::getInt(PrefKeys::RewardOnOffer, 0);
    return day >= 1 && day <= rewards::kCalendarDays ? day : 0;
}

void DailyRewared::showRemainingTime() {
    measureTravelTime();
    setCountdownText(rewards::remainingTimeText(std::chrono::seconds{_iDayDurationInSeconds} - travelTime));
}

// Tries three cases in order: an unclaimed offer is shown again without a new selection, a full
// day since the last offer selects a new gift, and otherwise the panel shows the wait. Testing the
// unclaimed offer first keeps a long absence from replacing it.
void DailyRewared::DailyGiftAvail() {
    measureTravelTime();
    // A gift offered earlier and not claimed is still the player's, however long ago it was offered.
    if (const int waiting = dayOnOffer(); waiting != 0) {
        Rewared(waiting);
        return;
    }
    const int64_t days = rewards::wholeDays(travelTime);
    Days = static_cast<double>(days);
    if (days >= 1) {
        setActive(claimnow, true);
        setActive(timerr, false);
        GetYourGift(static_cast<int>(std::min<int64_t>(days, std::numeric_limits<int>::max())));
        return;
    }
    countdown_ = startRoutine(ShowRemainingTime());
    showRemainingTime();
    lockTiles();
    if (rewardBigImage) rewardBigImage->gameObject().setActive(false);
    setActive(Claimbtn, false);
    setActive(claimnow, false);
    setActive(timerr, true);
    setActive(Claimbtn2, true);
    startRoutine("EnableDailyRewardRemainingTimeText");
    engine::Log::debug("laST COLLECTED rEWARED IS : " +
                      std::to_string(engine::Prefs::getInt(_m_pref_LastCollectedGift, 1)));
}

// Selects the gift for _GiftNo elapsed days and saves the outcome. Under System_3, counter 2 and 1
// day offer day 3 and store 3; counter 2 and 6 days reach 8, so day 7 is offered and 1 stored. A
// rule that offers day 0 still moves the counter and the offer instant, but nothing becomes
// claimable.
void DailyRewared::GetYourGift(int _GiftNo) {
    // Read before the new instant is written below, which would make even the first gift look like
    // a later one.
    const bool everOffered = storedOfferTime().has_value();
    const int32_t counter = engine::Prefs::getInt(DaysPref, PrefKeys::RewardDayDefault);
    const rewards::GiftSelection choice = rewards::selectGift(_DailyRewardPAttern, everOffered, counter, _GiftNo);
    // The day counter, the offer's instant and the day on offer are one change.
    engine::Prefs::Transaction offer;
    if (choice.offeredDay != 0) engine::Prefs::setInt(PrefKeys::RewardOnOffer, choice.offeredDay);
    if (!everOffered) {
        Rewared(choice.offeredDay);
        engine::Prefs::setInt(DaysPref, choice.storedDay);
    } else {
        engine::Prefs::setInt(DaysPref, choice.storedDay);
        if (choice.offeredDay != 0) Rewared(choice.offeredDay);
    }
    engine::Prefs::setString(_str_PreviousAvailedTime, engine::formatLocalTime(engine::WallTime::now()));
}

// Only shows the day and remembers it for ClaimRewared; saving the offer is the caller's part. The
// asserts vanish in a build with NDEBUG, so callers must pass 1 to 7 and fill all three lists.
void DailyRewared::Rewared(int _rewaredNo) {
    assert(_rewaredNo >= 1 && _rewaredNo <= rewards::kCalendarDays && "the calendar offers days 1 to 7");
    assert(_dailyPanels.size() >= rewards::kCalendarDays && rewardBigImages.size() >= rewards::kCalendarDays &&
           Coins.size() >= rewards::kCalendarDays && "the panel needs a tile, a picture and an amount per day");
    rewaredNo = _rewaredNo;
    lockTiles();
    const size_t index = static_cast<size_t>(_rewaredNo - 1);
    if (ui::Button* button = buttonOf(_dailyPanels[index])) button->setInteractable(true);
    if (rewardBigImage) {
        rewardBigImage->setPicture(rewardBigImages[index]);
        rewardBigImage->gameObject().setActive(true);
    }
    // One state at a time: an offer puts away every sign of the wait.
    setActive(Claimbtn, true);
    setActive(claimnow, true);
    setActive(timerr, false);
    setActive(nextRewardTime, false);
    setActive(Claimbtn2, false);
    if (!countdown_.empty()) {
        stopRoutine(countdown_);
        countdown_ = {};
    }
    engine::Log::debug("Rewared No : " + std::to_string(_rewaredNo));
}

// Pays the shown day once: rewaredNo keeps its value afterwards, so it is the hidden Claimbtn that
// turns a second press away.
void DailyRewared::ClaimRewared() {
    // Nothing is on offer (no day was selected, or the day was claimed already).
    if (rewaredNo < 1 || rewaredNo > rewards::kCalendarDays || !Claimbtn || !Claimbtn->activeInHierarchy()) return;
    if (Claimbtn2)
        if (auto* button = Claimbtn2->getComponent<ui::Button>()) button->setInteractable(true);
    const size_t index = static_cast<size_t>(rewaredNo - 1);
    // Handed over in a field because the routine started by name takes no argument.
    pendingCountUp_ = Coins[index];
    // Set before the payment, so that a resulting balanceChanged does not jump the label to the
    // final sum ahead of the count-up.
    countingUp_ = true;
    {
        engine::Prefs::Transaction claim;
        engine::Prefs::setInt(_m_pref_LastCollectedGift, rewaredNo);
        engine::Prefs::setInt(PrefKeys::RewardOnOffer, 0);
        ::Coins::add(Coins[index]);
    }
    if (auto* badge = gameObject().world().findObjectOfType<RewardChild>()) badge->refresh();
    // The wait runs from the offer, not the claim: offered at 09:00 and claimed at 15:00, it shows
    // 18:00:00. If a day has passed already, the first tick selects the next gift.
    countdown_ = startRoutine(ShowRemainingTime());
    showRemainingTime();
    if (ui::Button* button = buttonOf(_dailyPanels[index])) button->setInteractable(false);
    setChildActive(_dailyPanels[index], 0, true);
    setActive(Claimbtn, false);
    startRoutine("CoinsAnimation");
    startRoutine("CoinFlyingAnimation");
}

engine::Routine DailyRewared::ShowRemainingTime() {
    for (;;) {
        co_await engine::WaitRealtime{kCountdownTick};
        measureTravelTime();
        const std::chrono::milliseconds day = std::chrono::seconds{_iDayDurationInSeconds};
        if (day - travelTime <= 0ms) {
            const int64_t days = rewards::wholeDays(travelTime);
            Days = static_cast<double>(days);
            // Under System_3 this offers the next day, which stops this countdown after this tick.
            GetYourGift(static_cast<int>(std::clamp<int64_t>(days, 0, std::numeric_limits<int>::max())));
        }
        // travelTime still dates from before any offer made above, so the tick that ends the wait
        // shows 00:00:00.
        setCountdownText(rewards::remainingTimeText(day - travelTime));
    }
}

engine::Routine DailyRewared::CoinsAnimationForClaim() { return CoinsAnimation(pendingCountUp_); }

engine::Routine DailyRewared::CoinsAnimation(int amount) {
    const int64_t from = static_cast<int64_t>(::Coins::balance()) - amount;
    // Equal steps that land on the new balance: the label never shows more than was paid.
    for (int i = 1; i <= kCountUpSteps; ++i) {
        // Multiplying before dividing keeps small amounts moving: for 30 coins, step 1 adds 30 * 1
        // / 20 = 1 and step 20 adds exactly 30.
        const int64_t shown = from + static_cast<int64_t>(amount) * i / kCountUpSteps;
        showCoins(static_cast<int32_t>(shown));
        co_await engine::WaitSeconds{kCountUpWait};
    }
    countingUp_ = false;
    // Reads the saved balance again, picking up payments that balanceChanged passed over during
    // the count.
    showBalance();
}

engine::Routine DailyRewared::CoinFlyingAnimation() {
    engine::World& world = gameObject().world();
    for (int i = 0; i < kFlyingCoins; ++i) {
        // Tested for each coin, because the routine sleeps between coins and the objects may be
        // gone when it resumes.
        if (!coins || !dailyRewardParent || !coinsInitialPos || !coinsFinalPos) break;
        GameObject& copy = world.instantiate(*coins, *dailyRewardParent);
        copy.setActive(true);
        if (auto* rect = copy.getComponent<ui::RectTransform>()) {
            rect->setAnchoredPosition(coinsInitialPos->anchoredPosition());
            // The copy moves under the target's parent so that the start and the end of its flight
            // are measured under one parent.
            if (GameObject* target = coinsFinalPos->gameObject().parent())
                if (auto* targetRect = target->getComponent<ui::RectTransform>()) reparentKeepingPlace(*rect, *targetRect);
            ui::tweenAnchoredPosition(*rect, coinsFinalPos->anchoredPosition(), kCoinFlight, ui::Ease::Linear);
            ui::tweenScale(*rect, engine::Vec3(kCoinEndScale, kCoinEndScale, 1.0f), kCoinFlight, ui::Ease::Linear);
        }
        co_await engine::WaitSeconds{kCoinFlight};
        world.destroy(copy);
    }
    // A next gift offered during the flight (one overdue already) keeps its picture and claim button.
    if (dayOnOffer() != 0) co_return;
    if (rewardBigImage) rewardBigImage->gameObject().setActive(false);
    startRoutine("EnableDailyRewardRemainingTimeText");
}

engine::Routine DailyRewared::EnableDailyRewardRemainingTimeText() {
    co_await engine::WaitSeconds{0.0};
    if (dayOnOffer() == 0) setActive(nextRewardTime, true);
}

// Both parameters are taken by value because the routine outlives the call that started it;
// references to the caller's temporaries would dangle.
engine::Routine DailyRewared::WaitForSecondsAndExecute(float waitTime, std::function<void()> _action) {
    co_await engine::WaitRealtime{waitTime};
    _action();
}

void DailyRewared::CloseRewaredPopup() {
    engine::Time::setTimeScale(1.0);
    startRoutine(WaitForSecondsAndExecute(kClosePopupDelay, [this] { setActive(_rewarededPanel, false); }));
}

// The delays add up: 0.5 s here, then 0.45 s in CloseRewaredPopup, so the panel hides about 0.95 s
// after the call.
void DailyRewared::Claim2XrewaredSucces() {
    startRoutine(WaitForSecondsAndExecute(kDoubleRewardCloseDelay, [this] { CloseRewaredPopup(); }));
}

void DailyRewared::ButtonsSetting() {
    for (const RectRef& tile : _dailyPanels) {
        setChildActive(tile, 2, false);
        setChildActive(tile, 4, false);
    }
    // Comes after the loop, which has just hidden this same mark.
    if (!_dailyPanels.empty()) setChildActive(_dailyPanels[0], 2, !storedOfferTime().has_value());
}
