#pragma once
// The daily reward calendar's panel in the menu scene: seven day tiles ("Day 1" .. "Day 7") with their
// pictures and amounts, the big picture of the offered day, the claim button `ClaimRewared`, the
// countdown to the next gift, the coin count-up and the flying coins; and the badge on the main menu's
// `DailyReward` control that shows the last claimed day.

#include "menu/MenuPictures.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace content::menu {

// What each day pays, day 1 first.
inline constexpr int kDailyRewardCoins[7] = {100, 150, 200, 300, 400, 500, 1000};
// Each day's picture: richer badges as the week goes on; the seventh day is the big one.
inline constexpr BadgeLook kDayBadges[7] = {
    {{0.25f, 0.6f, 0.95f}, 1}, {{0.2f, 0.72f, 0.55f}, 2}, {{0.45f, 0.75f, 0.25f}, 3}, {{0.95f, 0.55f, 0.2f}, 4},
    {{0.9f, 0.3f, 0.35f}, 5},  {{0.62f, 0.36f, 0.9f}, 6}, {{0.85f, 0.6f, 0.05f}, 7},
};

void buildDailyRewardPanel(engine::GameObject& canvas);
// What the `DailyReward` control does: resets the tile marks and shows the panel, which then offers
// a gift or counts down to the next.
void openDailyReward(engine::World& world);

}  // namespace content::menu
