/*
 * Shows one truck at a time, with the 1-based truckSelected as the position that the methods
 * share. At start the saved truck is shown; after that an arrow starts a routine that hides the
 * trucks, moves truckSelected and ends in DisplaySelectedCharacter, which redraws the controls and
 * saves the choice if the truck is owned. Buying goes through the same redraw, so a bought truck
 * becomes the selected one at once.
 */
#include "flow/PanelMotion.h"
#include "frontend/Carselection.h"

#include <string>

#include "analytics/AnalyticsService.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "profile/Coins.h"
#include "profile/Garage.h"
#include "profile/SoundManager.h"
#include "services/AnalyticsEvents.h"

using flow::show;

void Carselection::start() {
    // Must come before firstcar, which falls back to truck 1 and reads its ownership to choose the
    // controls.
    Garage::markOwned(1);
    firstcar();
    EarnedCoins = Coins::balance();
    carPrice.clear();
    // Entry n - 1 holds the price of truck n: 0, 1000, 2000 and so on up to 7000. The labels
    // firstcar wrote before this stay disabled, since the truck it shows is owned.
    for (int n = 1; n <= kTruckCount; ++n) carPrice.push_back(priceOf(n));
}

void Carselection::setPriceLabel(size_t index, bool enabled) {
    if (index >= price.size() || !price[index]) return;
    const int amount = index < carPrice.size() ? carPrice[index] : 0;
    // The coin icon beside the label says what the number counts; a currency sign would read as money.
    price[index]->setText(std::to_string(amount));
    price[index]->setEnabled(enabled);
}

void Carselection::firstcar() {
    for (size_t i = 0; i < alltrucks.size(); ++i) {
        show(alltrucks[i], false);
        setPriceLabel(i, false);
    }
    // The garage opens on the truck the player drives, so what is shown is what is driven; an absent,
    // unowned or out-of-range selection reads as truck 1. Showing it writes nothing.
    const int64_t saved = int64_t{Garage::selected()} + 1;
    // The sum is made in 64 bits, so even the largest 32-bit index cannot overflow, and the range
    // is checked before the cast and the ownership lookup. A saved 4 opens on truck 5 if it is
    // owned, else on truck 1.
    truckSelected = saved >= 1 && saved <= kTruckCount && owns(static_cast<int>(saved)) ? static_cast<int>(saved) : 1;
    const auto index = static_cast<size_t>(truckSelected - 1);
    if (index < alltrucks.size()) show(alltrucks[index], true);
    for (size_t i = 0; i < figures.size(); ++i) show(figures[i], i == index);
    showOwnershipControls(index, owns(truckSelected));
    show(CSleft, truckSelected > 1);
    show(CSright, truckSelected < kTruckCount);
}

bool Carselection::owns(int truckNumber) const {
    return Garage::owns(truckNumber);
}

void Carselection::showOwnershipControls(size_t index, bool owned) {
    auto* go = GoButton ? GoButton->getComponent<engine::ui::Button>() : nullptr;
    auto* coin = coinimg ? coinimg->getComponent<engine::ui::UiImage>() : nullptr;
    show(truck_BuyButton, !owned);
    if (go) go->setInteractable(owned);
    show(GoButton, owned);
    setPriceLabel(index, !owned);
    if (coin) coin->setEnabled(!owned);
}

void Carselection::hideEveryTruck() {
    for (size_t i = 0; i < alltrucks.size(); ++i) {
        show(alltrucks[i], false);
        show(truck_BuyButton, false);
        setPriceLabel(i, false);
    }
    for (const ObjectRef& card : figures) show(card, false);
}

// The arrows only start a routine; truckSelected changes after its first wait, not at the press.
void Carselection::NextCharacter() { startRoutine(tweenRestarting()); }
void Carselection::PreviousCharacter() { startRoutine(tweenPlayReserve()); }

engine::Routine Carselection::tweenRestarting() {
    co_await engine::WaitSeconds{0.15};
    if (truckSelected > 0) show(CSleft, true);
    hideEveryTruck();
    // The limit is tested after the wait, so two quick presses at truck 7 still stop at 8.
    if (truckSelected < kTruckCount) ++truckSelected;
    if (truckSelected == kTruckCount) show(CSright, false);
    co_await engine::WaitSeconds{0.1};
    DisplaySelectedCharacter();
}

engine::Routine Carselection::tweenPlayReserve() {
    co_await engine::WaitSeconds{0.1};
    if (truckSelected <= kTruckCount) show(CSright, true);
    hideEveryTruck();
    // The same guard for the other end: from truck 2 the step reaches 1 and hides the left arrow,
    // and a further press stays at 1.
    if (truckSelected >= 2) {
        --truckSelected;
        if (truckSelected <= 1) show(CSleft, false);
    } else {
        show(CSleft, false);
    }
    co_await engine::WaitSeconds{0.1};
    DisplaySelectedCharacter();
}

void Carselection::DisplaySelectedCharacter() {
    const auto index = static_cast<size_t>(truckSelected - 1);
    if (index < alltrucks.size()) show(alltrucks[index], true);
    for (size_t i = 0; i < figures.size(); ++i) show(figures[i], i == index);
    const bool owned = owns(truckSelected);
    showOwnershipControls(index, owned);
    // Looking at a truck that is not owned leaves the saved choice alone. Truck 3 is saved as
    // index 2.
    if (owned) Garage::select(truckSelected - 1);
}

void Carselection::BuyCharacter() {
    // A truck already owned is never bought again: no coins taken, no purchase recorded.
    if (owns(truckSelected)) {
        DisplaySelectedCharacter();
        return;
    }
    EarnedCoins = Coins::balance();
    engine::Log::debug(std::to_string(EarnedCoins));
    const auto index = static_cast<size_t>(truckSelected - 1);
    // The price table is used where it has an entry, else the price is worked out by the same
    // formula.
    const int cost = index < carPrice.size() ? carPrice[index] : priceOf(truckSelected);
    // A balance equal to the price is enough: 2000 coins buy truck 3.
    if (EarnedCoins < cost) {
        show(NotEnoughCoins, true);
        return;
    }
    {
        // The truck and its price are one change: never a free truck, never coins paid for nothing.
        engine::Prefs::Transaction purchase;
        // Ownership is recorded before the redraw, which reads it back to swap BUY for DRIVE and
        // to select the truck.
        Garage::markOwned(truckSelected);
        DisplaySelectedCharacter();
        Coins::add(-static_cast<int64_t>(cost));
    }
    if (auto* sounds = gameObject().world().findObjectOfType<SoundManager>()) sounds->playCue(SoundCue::Purchase);
    startRoutine(celebrate());
    analytics::logEvent(AnalyticsEvents::PurchaseEvents, AnalyticsEvents::PurchaseSuccessful,
                        AnalyticsEvents::unlockCarValue(truckSelected));
}

engine::Routine Carselection::celebrate() {
    if (!purchaseCelebration) co_return;
    // Re-showing restarts its entrance, so a second purchase in a row celebrates again.
    purchaseCelebration->setActive(false);
    purchaseCelebration->setActive(true);
    // Counted in real time, so the card also goes away while game time stands still.
    co_await engine::WaitRealtime{kCelebrationSeconds};
    show(purchaseCelebration, false);
}
