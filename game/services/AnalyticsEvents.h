#pragma once
// Every analytics event the game sends, in one place: the names, parameters and value prefixes reach
// the analytics back end and must not change.

#include <string>
#include <string_view>

namespace AnalyticsEvents {

inline constexpr std::string_view LevelProgression = "LevelProgression";
inline constexpr std::string_view LevelCompleted = "LevelProgression_Zoravozare";
inline constexpr std::string_view Started = "Started";
inline constexpr std::string_view Completed = "Completed";
inline constexpr std::string_view Failed = "Failed";
inline constexpr std::string_view Restart = "Restart";
inline constexpr std::string_view Next = "Next";
inline constexpr std::string_view PurchaseEvents = "PurchaseEvents";
inline constexpr std::string_view PurchaseSuccessful = "PurchaseSuccessful";
inline constexpr std::string_view TestEvents = "TestEvents";
inline constexpr std::string_view Test = "Test";
inline constexpr std::string_view TestValue = "T";

// Engine analytics (bare names).
inline constexpr std::string_view MainMenuCarSelected = "MainMenu car Selected";

// "Level" + level number, "UnlockCar-" + truck number, "rated stars = " + stars.
inline std::string levelValue(int level) { return "Level" + std::to_string(level); }
inline std::string unlockCarValue(int truckNumber) { return "UnlockCar-" + std::to_string(truckNumber); }
inline std::string ratedStars(int stars) { return "rated stars = " + std::to_string(stars); }

}  // namespace AnalyticsEvents
