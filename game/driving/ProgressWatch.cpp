/*
 * Follows the truck frame by frame and prints a line when something worth noting happens.
 * lateUpdate sorts the frame's step into driving or a jump, then tests each event in turn.
 * revived() only sets a flag, which a later lateUpdate logs and clears.
 */
#include "driving/ProgressWatch.h"

#include <cstdio>

#include "driving/CourseProgress.h"
#include "driving/DrivingHud.h"
#include "driving/GameManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/UiImage.h"

void ProgressWatch::lateUpdate() {
    engine::World& world = gameObject().world();
    if (!hud_) {
        hud_ = world.findObjectOfType<DrivingHud>();
        revives_ = world.findObjectOfType<reviveManager>();
        // Taking the starting revive point as known keeps it from being logged as a checkpoint.
        if (revives_) checkpoint_ = revives_->revivePosition;
    }
    auto* manager = world.findObjectOfType<GameManager>();
    engine::GameObject* truck = manager ? manager->playerTruck() : nullptr;
    if (!hud_ || !truck) return;
    watched_ += engine::Time::unscaledDeltaTime();
    const engine::Vec3 at = truck->transform().position();
    const double step = seen_ ? glm::distance(at, last_) : 0.0;
    // The limit scales with game time, so while time stands still any shift counts as a move and
    // stays out of driven_.
    const bool moved = step > CourseProgress::kFastestDrive * engine::Time::deltaTime();
    if (!moved) driven_ += step;
    last_ = at;
    seen_ = true;
    if (!finished_ && manager->outcome() == GameManager::Outcome::Completed) {
        finished_ = true;
        log("finished");
    }
    // A revive takes the place of a jump seen in the same frame, so one line is logged, not two.
    if (revived_) {
        revived_ = false;
        log("revived");
    } else if (moved) {
        log("moved");
    }
    if (revives_ && revives_->revivePosition.get() != checkpoint_.get()) {
        checkpoint_ = revives_->revivePosition;
        log("checkpoint");
    }
    if (watched_ >= nextSample_) {
        // Steps on from the planned time, not from watched_, so a late frame does not shift the
        // later samples.
        nextSample_ += every;
        log("sample");
    }
}

void ProgressWatch::log(const char* kind) const {
    const engine::Vec3 at = last_;
    const float bar = hud_->progressBar ? hud_->progressBar->fillAmount() : -1.0f;
    std::printf("progress %s %.2f: bar %.4f, driven %.1f m, at %.1f %.1f %.1f\n", kind, watched_, bar, driven_, at.x,
                at.y, at.z);
    std::fflush(stdout);
}
