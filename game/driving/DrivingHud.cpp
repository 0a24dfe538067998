#include "driving/DrivingHud.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

#include "VehicleController.h"
#include "driving/CourseGuidePath.h"
#include "driving/GameManager.h"
#include "assembly/LevelRecipes.h"
#include "driving/reviveManager.h"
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
// A truck further than this from the way it was on has been moved (a revive): look along all of it.
constexpr float kMoved = 12.0f;

float distanceToStretch(const engine::Vec3& p, const engine::Vec3& a, const engine::Vec3& b, float& along) {
    const engine::Vec2 q(p.x, p.z), u(a.x, a.z), d = engine::Vec2(b.x, b.z) - engine::Vec2(a.x, a.z);
    const float length2 = glm::dot(d, d);
    along = length2 > 0.0f ? std::clamp(glm::dot(q - u, d) / length2, 0.0f, 1.0f) : 0.0f;
    return glm::length(q - (u + d * along));
}
}  // namespace

void DrivingHud::start() {
    engine::World& world = gameObject().world();
    manager_ = world.findObjectOfType<GameManager>();
    revive_ = world.findObjectOfType<reviveManager>();
    if (revive_) lastCheckpoint_ = revive_->revivePosition;
    if (levelLabel && manager_) levelLabel->setText("LEVEL " + std::to_string(manager_->levelNo));
    float total = 0.0f;
    for (const auto& point : currentGuidePath(world)) {
        if (!way_.empty()) total += glm::distance(point.position, way_.back());
        way_.push_back(point.position);
        wayLength_.push_back(total);
    }
    if (checkpointNotice) checkpointNotice->setActive(false);
}

float DrivingHud::progress(const engine::Vec3& truck) {
    if (way_.size() < 2 || wayLength_.back() <= 0.0f) return 0.0f;
    // Near the stretch it was on (a course may cross itself), unless the truck was moved.
    float along = 0.0f;
    const size_t last = way_.size() - 2;
    auto nearestIn = [&](size_t from, size_t to, size_t& best, float& bestAlong) {
        float nearest = 1e9f;
        for (size_t i = from; i <= to; ++i) {
            float t = 0.0f;
            const float d = distanceToStretch(truck, way_[i], way_[i + 1], t);
            if (d < nearest) nearest = d, best = i, bestAlong = t;
        }
        return nearest;
    };
    size_t best = stretch_;
    if (nearestIn(stretch_ > 0 ? stretch_ - 1 : 0, std::min(stretch_ + 2, last), best, along) > kMoved)
        nearestIn(0, last, best, along);
    stretch_ = best;
    const float metres = wayLength_[best] + (wayLength_[best + 1] - wayLength_[best]) * along;
    return std::clamp(metres / wayLength_.back(), 0.0f, 1.0f);
}

void DrivingHud::update() {
    const double now = engine::Time::realtimeSinceStartup();
    if (coinsLabel && now - coinsCheckedAt_ >= kCoinsRefresh) {
        coinsCheckedAt_ = now;
        coinsLabel->setText(std::to_string(engine::Prefs::getInt(PrefKeys::Coins)));
    }
    if (manager_)
        if (engine::GameObject* truck = manager_->playerTruck(); truck && progressBar)
            progressBar->setFillAmount(manager_->outcome() == GameManager::Outcome::Completed ? 1.0f
                                                                                              : progress(truck->transform().position()));
    // A checkpoint newly reached (not the course's start) says so for a moment.
    if (revive_ && revive_->revivePosition.get() != lastCheckpoint_.get()) {
        lastCheckpoint_ = revive_->revivePosition;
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
