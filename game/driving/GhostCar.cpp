/*
 * Sets this object's pose each frame from the run's clock alone, with no playback position kept
 * here, so a change in the clock moves the ghost directly to the matching pose.
 */
#include "driving/GhostCar.h"

#include <string>

#include "driving/LevelRunOwner.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "profile/GhostSetting.h"
#include "profile/BestTimes.h"

std::optional<GhostTrack> GhostCar::saved(int level) {
    if (!GhostSetting::shown()) return std::nullopt;
    const std::string text = BestTimes::ghostOf(level);
    if (text.empty()) return std::nullopt;
    std::string why;
    std::optional<GhostTrack> track = GhostTrack::decode(text, level, why);
    // Only a record that fails to decode is logged; ghosts switched off or no record at all return
    // quietly.
    if (!track) engine::Log::info("no ghost for level " + std::to_string(level) + ": its saved record is " + why);
    return track;
}

void GhostCar::start() {
    runOwner_ = gameObject().world().findObjectOfType<LevelRunOwner>();
    follow();
}

void GhostCar::update() { follow(); }

void GhostCar::follow() {
    if (track.empty()) return;
    // Without a run owner the clock reads 0, which holds the ghost at its first pose.
    const double clock = runOwner_ ? runOwner_->run().clockSeconds(engine::Time::time()) : 0.0;
    const GhostTrack::Pose pose = track.poseAt(clock);
    transform().setPositionAndRotation(pose.position, pose.rotation);
}
