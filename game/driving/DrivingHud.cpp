/*
 * Keeps the driving screen in step with the run. start() looks up the managers and measures the
 * way, and update() then moves the bar, records new checkpoints, sets the clock and fills in the
 * result card once. Revives and coin changes arrive through their own callbacks. The checkpoint
 * records tie the two paths together: update() writes the truck's place at each, and revived()
 * reads it back to reset the bar.
 */
#include "driving/DrivingHud.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "vehicle/VehicleController.h"
#include "driving/CourseGuidePath.h"
#include "driving/FinishLine.h"
#include "driving/GameManager.h"
#include "assembly/LevelRecipes.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "flow/StarRow.h"
#include "profile/BestTimes.h"
#include "profile/LevelStars.h"
#include "profile/Coins.h"

namespace {
constexpr double kNoticeSeconds = 1.6;
}  // namespace

void DrivingHud::start() {
    engine::World& world = gameObject().world();
    manager_ = world.findObjectOfType<GameManager>();
    revive_ = world.findObjectOfType<reviveManager>();
    if (levelLabel && manager_) levelLabel->setText("LEVEL " + std::to_string(manager_->levelNo));
    progress_ = CourseProgress(currentGuidePath(world));
    // Comes after the way is measured, because endAt() limits the end to the way's length. Without
    // a finish line the bar fills towards the end of the way.
    if (const auto* finish = world.findObjectOfType<FinishLine>()) progress_.endAt(progress_.placeOf(finish->transform().position()));
    if (revive_) {
        lastCheckpoint_ = revive_->revivePosition;
        // The course's start, where a crash before the first checkpoint revives.
        if (lastCheckpoint_) checkpointPlaces_.emplace_back(lastCheckpoint_->id(), 0.0f);
    }
    if (checkpointNotice) checkpointNotice->setActive(false);
    // Fills the label at once, without waiting for the first change of the balance.
    balanceChanged(Coins::balance());
}

void DrivingHud::balanceChanged(int32_t balance) {
    if (coinsLabel) coinsLabel->setText(std::to_string(balance));
}

void DrivingHud::followTruck() {
    engine::GameObject* truck = manager_ ? manager_->playerTruck() : nullptr;
    if (!truck || !progressBar) return;
    // The finish sets the bar to full whatever the measured share, which may fall a little short
    // there.
    if (manager_->outcome() == GameManager::Outcome::Completed) {
        progressBar->setFillAmount(1.0f);
        return;
    }
    const auto* controller = truck->getComponent<vehicle::VehicleController>();
    progress_.follow(truck->transform().position(), controller && controller->grounded(),
                     static_cast<float>(engine::Time::deltaTime()));
    progressBar->setFillAmount(progress_.share());
}

void DrivingHud::revived() {
    if (!revive_ || !revive_->revivePosition) return;
    const engine::ObjectId point = revive_->revivePosition->id();
    const auto known = std::find_if(checkpointPlaces_.begin(), checkpointPlaces_.end(),
                                    [&](const auto& place) { return place.first == point; });
    // The recorded place is preferred to the nearest one, which could lie on another stretch that
    // passes close to the checkpoint. A point recorded twice gives its first place. restartAt()
    // also forgets the last position, so the move back is not counted as travel.
    progress_.restartAt(known != checkpointPlaces_.end() ? known->second
                                                         : progress_.placeOf(revive_->revivePosition->transform().position()));
    if (progressBar) progressBar->setFillAmount(progress_.share());
}

void DrivingHud::update() {
    const double now = engine::Time::realtimeSinceStartup();
    // Runs before the checkpoint test, so that a new checkpoint is recorded with the place the
    // truck has in this frame.
    followTruck();
    // A checkpoint newly reached (not the course's start) says so for a moment.
    if (revive_ && revive_->revivePosition.get() != lastCheckpoint_.get()) {
        lastCheckpoint_ = revive_->revivePosition;
        if (lastCheckpoint_) checkpointPlaces_.emplace_back(lastCheckpoint_->id(), progress_.metres());
        // A checkpoint reached at 10.0 s shows its notice until 11.6 s; another one in that time
        // starts the wait again.
        noticeUntil_ = now + kNoticeSeconds;
    }
    if (checkpointNotice) checkpointNotice->setActive(now < noticeUntil_);
    showClock();
    if (!resultShown_ && manager_ && manager_->result()) showResult();
}

void DrivingHud::showClock() {
    if (!manager_) return;
    const double seconds = manager_->run().clockSeconds(engine::Time::time());
    if (clockLabel) clockLabel->setText(BestTimes::clockText(seconds));
    if (!targetLabel) return;
    // Once the run is decided there is no target left, and the label is emptied. Otherwise three
    // stars read as gold and any lesser target as silver.
    const auto reach = manager_->run().decided() ? std::nullopt : LevelStars::inReach(seconds, manager_->targets);
    targetLabel->setText(reach ? std::string(reach->stars == 3 ? "GOLD " : "SILVER ") + BestTimes::clockText(reach->within)
                               : "");
}

void DrivingHud::showResult() {
    // Set first, so that update() fills the card just once.
    resultShown_ = true;
    const RunResult& result = *manager_->result();
    std::string line = "LEVEL " + std::to_string(manager_->run().levelNo()) + "   TIME " + BestTimes::clockText(result.seconds);
    // Without an earlier time the line ends at the run's own time, even if the run counts as a new
    // best: there was nothing to beat.
    if (result.newBest && result.previousBest)
        line += "   NEW BEST!";
    else if (result.previousBest)
        line += "   BEST " + BestTimes::clockText(*result.previousBest);
    if (resultLine) resultLine->setText(line);
    if (resultStars) resultStars->show(result.stars);
}
