#pragma once
// What the driver sees while driving: the level's number, the coins, how far along the course the truck
// is, the run's clock and the time within which it still wins the most stars, a short notice at each
// checkpoint; and on the complete card the stars won, the level, the run's time and the best. It only
// shows: what a completed run saves was saved at the finish (LevelResults).

#include <string>
#include <utility>
#include <vector>

#include "driving/CourseProgress.h"
#include "driving/reviveManager.h"
#include "profile/Coins.h"
#include "engine/core/Component.h"

class GameManager;
class StarRow;
namespace engine::ui {
class Text;
class UiImage;
}  // namespace engine::ui

class DrivingHud : public engine::Behaviour<DrivingHud>, public ReviveWatcher, public Coins::BalanceWatcher {
public:
    engine::Ref<engine::ui::Text> levelLabel;
    engine::Ref<engine::ui::Text> coinsLabel;
    engine::Ref<engine::ui::UiImage> progressBar;  // filled horizontally, 0 to 1
    engine::Ref<engine::GameObject> checkpointNotice;
    engine::Ref<engine::ui::Text> clockLabel;   // the run's clock, "0:12.3"
    engine::Ref<engine::ui::Text> targetLabel;  // "GOLD 0:32.0" while gold is in reach, then silver
    engine::Ref<engine::ui::Text> resultLine;   // on the complete card
    engine::Ref<StarRow> resultStars;           // on the complete card

    void start() override;
    void update() override;
    // The truck stands at its revive point: the bar shows the place where that checkpoint was passed.
    void revived() override;
    void balanceChanged(int32_t balance) override;

private:
    void followTruck();
    void showClock();
    void showResult();

    engine::Ref<GameManager> manager_;
    engine::Ref<reviveManager> revive_;
    engine::Ref<engine::GameObject> lastCheckpoint_;
    CourseProgress progress_;
    // Each revive point reached, with the truck's place along the way when it got there.
    std::vector<std::pair<engine::ObjectId, float>> checkpointPlaces_;
    double noticeUntil_ = 0.0;
    bool resultShown_ = false;
};
