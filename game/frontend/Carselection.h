#pragma once
// The garage showcase: steps through the eight trucks with two arrows (no wrap-around), shows the
// price of a truck not owned, buys it with coins, and saves the shown truck as "SelectedCar" whenever
// the player owns it. Truck numbers count 1 to 8; the saved index is the number - 1.

#include <vector>

#include "engine/core/Component.h"

namespace engine::ui {
class Text;
}

class Carselection : public engine::Behaviour<Carselection> {
public:
    using ObjectRef = engine::Ref<engine::GameObject>;

    static constexpr int kTruckCount = 8;
    static constexpr double kCelebrationSeconds = 1.6;

    int truckSelected = 1;
    std::vector<ObjectRef> alltrucks;                  // entry n - 1 is truck n
    std::vector<engine::Ref<engine::ui::Text>> price;  // one price label per truck
    std::vector<ObjectRef> figures;                    // one card of how it drives per truck
    std::vector<int> carPrice;                         // filled at start from the price table
    ObjectRef CSleft;
    ObjectRef CSright;
    ObjectRef truck_BuyButton;
    ObjectRef GoButton;                                // carries a button
    ObjectRef coinimg;                                 // carries an image
    ObjectRef NotEnoughCoins;
    ObjectRef purchaseCelebration;                     // shown for a moment after a purchase
    int EarnedCoins = 0;

    // The price of truck n (1-based): 0 for the first, then 1000 more for each.
    static int priceOf(int truckNumber) { return (truckNumber - 1) * 1000; }

    void start() override;
    void firstcar();
    void NextCharacter();
    void PreviousCharacter();
    void DisplaySelectedCharacter();
    void BuyCharacter();

private:
    engine::Routine tweenRestarting();
    engine::Routine tweenPlayReserve();
    void hideEveryTruck();
    void setPriceLabel(size_t index, bool enabled);
    bool owns(int truckNumber) const;
    // BUY with the price for a truck not owned, DRIVE for an owned one: never both, never neither.
    void showOwnershipControls(size_t index, bool owned);
    engine::Routine celebrate();
};
