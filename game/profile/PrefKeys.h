#pragma once
// Every key of the saved player state, in one place. The keys are a stored format: renaming one
// loses that piece of every player's progress, so they are written here exactly as stored and never
// composed anywhere else.

#include <cstdint>
#include <string>
#include <string_view>

namespace PrefKeys {

// The game's levels are 1 to kLevelCount: the range of "LevelNo", "UnlockLevels" and the best times.
inline constexpr int32_t kLevelCount = 100;

// Written by the game.
inline constexpr std::string_view Coins = "Coins";                      // int, absent = 0
inline constexpr std::string_view LevelNo = "LevelNo";                  // int, absent = 0; 1..100 (101 after Next on 100)
inline constexpr std::string_view UnlockLevels = "UnlockLevels";        // int, absent = 0; levels 1..value+1 open
inline constexpr std::string_view SelectedCar = "SelectedCar";          // int, absent = 0; truck index 0..7
inline constexpr std::string_view CarsPrefPrefix = "carspref";          // + truck number 1..8; 1/absent = not owned
inline constexpr std::string_view CarControls = "CarControls";          // int, absent = 0; scheme 0..3
inline constexpr std::string_view Tutorial = "Tutorial";                // int, absent = 0; 1 once shown
inline constexpr std::string_view MusicOff = "BFX";                     // int, 1 = music off; never read back
inline constexpr std::string_view EffectsOff = "SFX";                   // int, 1 = effects off; never read back
inline constexpr std::string_view ShowConsent = "showConsent";          // int, absent = 0; 1 once answered
inline constexpr std::string_view SetConsent = "setConsent";            // int, absent = 0; 1 = consent given
inline constexpr std::string_view ComingFromOtherScene = "Coming_From_OtherScene";  // int, absent = 0
inline constexpr std::string_view RewardOfferTime = "M_time";           // text, the last offer's local instant
inline constexpr std::string_view RewardDay = "M_Day";                  // int, absent = 1
inline constexpr std::string_view RewardOnOffer = "RewardOnOffer";      // int, absent = 0; day 1..7 offered, unclaimed
inline constexpr std::string_view BestTimePrefix = "BestTime";          // + level 1..100: int ms, absent = none
inline constexpr std::string_view StarsPrefix = "Stars";                // + level 1..100: int 1..3, absent = none
inline constexpr std::string_view GhostPrefix = "Ghost";                // + level 1..100: text, the best run's poses
inline constexpr std::string_view Ghosts = "Ghosts";                    // int, absent = 1; 0 = no ghost shown
inline constexpr std::string_view ResolutionScale = "ResolutionScale";  // int, absent or 0 = the game's pick; else percent 50..100
inline constexpr std::string_view AutoResolutionScale = "AutoResolutionScale";  // int, absent = 100; the game's pick, percent

// Read by the game, written by no one, so every read yields the default.
inline constexpr std::string_view CarNo = "CarNo";                      // int, absent = 0
inline constexpr std::string_view CarsPrefix = "Cars";                  // + 0-based stepper position; absent = 0
inline constexpr std::string_view LastReward = "LastReward";            // int, absent = 0

// Defaults that differ from the plain read's 0.
inline constexpr int32_t CarNotOwned = 1;
inline constexpr int32_t CarOwned = 0;
inline constexpr int32_t RewardDayDefault = 1;
inline constexpr int32_t GhostsDefault = 1;
// The reference instant 12 June 2019 18:32:00 local time in the stored text form of an instant.
inline constexpr std::string_view RewardOfferTimeDefault = "2019-06-12 18:32:00";

// Composed keys: the prefix followed by the number in decimal, without sign or leading zeros.
std::string composed(std::string_view prefix, int number);
// Ownership of garage truck `truckNumber` (1-based: "carspref1" is the first truck).
inline std::string carspref(int truckNumber) { return composed(CarsPrefPrefix, truckNumber); }
// The fastest completed run of `level`, in milliseconds of the run's clock; its stars, and its ghost.
inline std::string bestTime(int level) { return composed(BestTimePrefix, level); }
inline std::string stars(int level) { return composed(StarsPrefix, level); }
inline std::string ghost(int level) { return composed(GhostPrefix, level); }
// The menu stepper's flag for the truck at 0-based `position` ("Cars0" is the first).
inline std::string cars(int position) { return composed(CarsPrefix, position); }

}  // namespace PrefKeys
