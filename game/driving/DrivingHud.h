#pragma once
// What the driver sees while driving: the level's number, the coins, how far along the course the truck
// is, a short notice at each checkpoint; and on the complete card the level, the time of the run and
// the best time for the level, which a completed run records (a crossed finish is the player's).

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"

class GameManager;
class reviveManager;
namespace engine::ui {
class Text;
class UiImage;
}  // namespace engine::ui

class DrivingHud : public engine::Behaviour<DrivingHud> {
public:
    engine::Ref<engine::ui::Text> levelLabel;
    engine::Ref<engine::ui::Text> coinsLabel;
    engine::Ref<engine::ui::UiImage> progressBar;  // filled horizontally, 0 to 1
    engine::Ref<engine::GameObject> checkpointNotice;
    engine::Ref<engine::ui::Text> resultLine;  // on the complete card

    void start() override;
    void update() override;


private:
    float progress(const engine::Vec3& truck);
    void showResult();

    engine::Ref<GameManager> manager_;
    engine::Ref<reviveManager> revive_;
    engine::Ref<engine::GameObject> lastCheckpoint_;
    std::vector<engine::Vec3> way_;
    std::vector<float> wayLength_;  // metres to each point of the way
    size_t stretch_ = 0;
    double noticeUntil_ = 0.0;
    double coinsCheckedAt_ = -1.0;
    bool resultShown_ = false;
};
