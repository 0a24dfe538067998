#include "driving/EngineNote.h"

#include <algorithm>
#include <cmath>

#include "vehicle/VehicleController.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/RigidBody.h"
#include "profile/SoundManager.h"

namespace {
// A flight shorter than this is a bump in the road, not a landing.
constexpr double kShortestFlight = 0.35;
// A landing at this downward speed (m/s) thumps at full volume.
constexpr float kHardLanding = 8.0f;
}  // namespace

float EngineNote::pitchFor(float speedShare, float throttle) {
    return 1.0f + 1.7f * std::clamp(speedShare, 0.0f, 1.0f) + 0.3f * std::clamp(throttle, 0.0f, 1.0f);
}

float EngineNote::volumeFor(float speedShare, float throttle) {
    return 0.16f + 0.1f * std::clamp(speedShare, 0.0f, 1.0f) + 0.12f * std::clamp(throttle, 0.0f, 1.0f);
}

float EngineNote::skidVolumeFor(float sidewaysSpeed) {
    // A little drift is silent; a hard slide squeals at full volume.
    return 0.35f * std::clamp((std::abs(sidewaysSpeed) - 1.5f) / 4.0f, 0.0f, 1.0f);
}

void EngineNote::update() {
    if (!truck_) truck_ = gameObject().world().findObjectOfType<vehicle::VehicleController>();
    if (!truck_) return;
    const float share = std::abs(truck_->forwardSpeed()) / std::max(truck_->tuning().topSpeed, 1.0f);
    const float throttle = truck_->appliedInput().throttle;
    if (auto* note = getComponent<engine::AudioSource>()) {
        note->setPitch(pitchFor(share, throttle));
        note->setVolume(volumeFor(share, throttle));
    }
    if (skid) {
        float sideways = 0.0f;
        if (auto* body = truck_->getComponent<engine::RigidBody>(); body && truck_->grounded())
            sideways = glm::dot(body->velocity(), truck_->transform().right());
        skid->setVolume(skidVolumeFor(sideways));
    }
    // Game time: a pause holds the flight as it holds the truck.
    if (!truck_->grounded()) {
        airborne_ += engine::Time::deltaTime();
        if (auto* body = truck_->getComponent<engine::RigidBody>()) fallSpeed_ = std::max(fallSpeed_, -body->velocity().y);
        return;
    }
    if (airborne_ >= kShortestFlight)
        if (auto* sounds = gameObject().world().findObjectOfType<SoundManager>())
            sounds->playCue(SoundCue::Landing, std::clamp(fallSpeed_ / kHardLanding, 0.3f, 1.0f));
    airborne_ = 0.0;
    fallSpeed_ = 0.0f;
}
