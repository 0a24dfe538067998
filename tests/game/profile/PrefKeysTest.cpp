/*
 * Pins the exact text of the preference keys, fixed and composed, since saved values are looked up
 * by it and a changed key would leave a player's old value unread.
 */
#include <gtest/gtest.h>

#include "profile/PrefKeys.h"

namespace {

// The keys are a stored format: this table is the contract with every player's saved state.
TEST(PrefKeysTest, KeysAreSpelledAsStored) {
    // The right column holds literals because some constants differ from their stored text, such
    // as MusicOff, which is kept as BFX.
    const std::pair<std::string_view, const char*> keys[] = {
        {PrefKeys::Coins, "Coins"},
        {PrefKeys::LevelNo, "LevelNo"},
        {PrefKeys::UnlockLevels, "UnlockLevels"},
        {PrefKeys::SelectedCar, "SelectedCar"},
        {PrefKeys::CarControls, "CarControls"},
        {PrefKeys::Tutorial, "Tutorial"},
        {PrefKeys::MusicOff, "BFX"},
        {PrefKeys::EffectsOff, "SFX"},
        {PrefKeys::ShowConsent, "showConsent"},
        {PrefKeys::SetConsent, "setConsent"},
        {PrefKeys::ComingFromOtherScene, "Coming_From_OtherScene"},
        {PrefKeys::RewardOfferTime, "M_time"},
        {PrefKeys::RewardDay, "M_Day"},
        {PrefKeys::RewardOnOffer, "RewardOnOffer"},
        {PrefKeys::CarNo, "CarNo"},
        {PrefKeys::LastReward, "LastReward"},
        {PrefKeys::ResolutionScale, "ResolutionScale"},
        {PrefKeys::Ghosts, "Ghosts"},
    };
    for (const auto& [key, stored] : keys) EXPECT_EQ(key, stored);
}

// Numbers of one, two and three digits show that nothing is padded: 0 gives Cars0 and 100 gives
// Stars100.
TEST(PrefKeysTest, ComposedKeysAppendThePlainDecimalNumber) {
    EXPECT_EQ(PrefKeys::carspref(1), "carspref1");
    EXPECT_EQ(PrefKeys::carspref(8), "carspref8");
    EXPECT_EQ(PrefKeys::cars(0), "Cars0");
    EXPECT_EQ(PrefKeys::cars(10), "Cars10");
    EXPECT_EQ(PrefKeys::bestTime(7), "BestTime7");
    EXPECT_EQ(PrefKeys::stars(100), "Stars100");
    EXPECT_EQ(PrefKeys::ghost(41), "Ghost41");
}

}  // namespace
