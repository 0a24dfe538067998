#pragma once
// The daily reward calendar's panel in the menu scene: seven day tiles ("Day 1" .. "Day 7") with their
// pictures and amounts, the big picture of the offered day, the claim button `ClaimRewared`, the
// countdown to the next gift, the coin count-up and the flying coins; and the badge on the main menu's
// `DailyReward` control that shows the last claimed day.

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace content::menu {

// What each day pays, day 1 first.
inline constexpr int kDailyRewardCoins[7] = {100, 150, 200, 300, 400, 500, 1000};

void buildDailyRewardPanel(engine::GameObject& canvas);
// What the `DailyReward` control does: resets the tile marks and shows the panel, which then offers
// a gift or counts down to the next.
void openDailyReward(engine::World& world);

}  // namespace content::menu
