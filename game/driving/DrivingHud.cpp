#include "driving/DrivingHud.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "VehicleController.h"
#include "driving/CourseGuidePath.h"
#include "driving/FinishLine.h"
#include "driving/GameManager.h"
#include "assembly/LevelRecipes.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "profile/BestTimes.h"
#include "profile/PrefKeys.h"

namespace {
constexpr double kNoticeSeconds = 1.6;
constexpr double kCoinsRefresh = 0.5;
}  // namespace

void DrivingHud::start() {
    engine::World& world = gameObject().world();
    manager_ = world.findObjectOfType<GameManager>();
    revive_ = world.findObjectOfType<reviveManager>();
    if (levelLabel && manager_) levelLabel->setText("LEVEL " + std::to_string(manager_->levelNo));
    progress_ = CourseProgress(currentGuidePath(world));
    if (const auto* finish = world.findObjectOfType<FinishLine>()) progress_.endAt(progress_.placeOf(finish->transform().position()));
    if (revive_) {
        lastCheckpoint_ = revive_->revivePosition;
        // The course's start, where a crash before the first checkpoint revives.
        if (lastCheckpoint_) checkpointPlaces_.emplace_back(lastCheckpoint_->id(), 0.0f);
    }
    if (checkpointNotice) checkpointNotice->setActive(false);
}

void DrivingHud::followTruck() {
    engine::GameObject* truck = manager_ ? manager_->playerTruck() : nullptr;
    if (!truck || !progressBar) return;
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
    progress_.restartAt(known != checkpointPlaces_.end() ? known->second
                                                         : progress_.placeOf(revive_->revivePosition->transform().position()));
    if (progressBar) progressBar->setFillAmount(progress_.share());
}

void DrivingHud::update() {
    const double now = engine::Time::realtimeSinceStartup();
    if (coinsLabel && now - coinsCheckedAt_ >= kCoinsRefresh) {
        coinsCheckedAt_ = now;
        coinsLabel->setText(std::to_string(engine::Prefs::getInt(PrefKeys::Coins)));
    }
    followTruck();
    // A checkpoint newly reached (not the course's start) says so for a moment.
    if (revive_ && revive_->revivePosition.get() != lastCheckpoint_.get()) {
        lastCheckpoint_ = revive_->revivePosition;
        if (lastCheckpoint_) checkpointPlaces_.emplace_back(lastCheckpoint_->id(), progress_.metres());
        noticeUntil_ = now + kNoticeSeconds;
    }
    if (checkpointNotice) checkpointNotice->setActive(now < noticeUntil_);
    if (!resultShown_ && manager_ && manager_->outcome() == GameManager::Outcome::Completed) showResult();
}

void DrivingHud::showResult() {
    resultShown_ = true;
    const LevelRun& run = manager_->run();
    const double seconds = run.decidedAt() - run.startedAt();
    std::string line = "LEVEL " + std::to_string(run.levelNo()) + "   TIME " + BestTimes::clockText(seconds);
    // Only the hundred levels keep a best time (a hostile saved number plays level 1's course).
    const std::optional<double> best = BestTimes::secondsOf(run.levelNo());
    if (BestTimes::record(run.levelNo(), seconds))
        line += "   NEW BEST!";
    else if (best)
        line += "   BEST " + BestTimes::clockText(*best);
    if (resultLine) resultLine->setText(line);
}
