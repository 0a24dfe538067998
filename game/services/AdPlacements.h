#pragma once
// Where in the game an advert is asked for; the advertising service decides what it shows there.

namespace AdPlacement {
inline constexpr int MainMenu = 1;
inline constexpr int SelectionScene = 2;
inline constexpr int OnSuccess = 4;
inline constexpr int OnFailure = 5;
inline constexpr int OnPause = 6;
inline constexpr int Gameplay = 8;
inline constexpr int MidScene1 = 9;
inline constexpr int AppExit = 12;
inline constexpr int OnReward = 15;
inline constexpr int Default = 27;
}  // namespace AdPlacement
