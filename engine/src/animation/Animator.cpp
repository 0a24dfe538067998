/*
 * Plays named procedural clips on a game object by writing its local position and rotation. play()
 * picks a state and resets the clock; advance(), driven by either update() or fixedUpdate(), moves
 * the clock and applies the sampled pose. Poses are offsets from a rest pose captured once, so
 * they don't pile up from step to step.
 */
#include "engine/animation/Animator.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

void Animator::addState(std::string name, const ProceduralClip& clip) {
    for (State& s : states_) {
        // A repeated name swaps the clip in place, so the state order, and with it the first-state
        // default, is unchanged.
        if (s.name == name) {
            s.clip = clip;
            return;
        }
    }
    states_.push_back({std::move(name), clip});
}

bool Animator::hasState(std::string_view name) const { return find(name) != nullptr; }

const std::string& Animator::defaultState() const {
    static const std::string none;
    if (!defaultState_.empty()) return defaultState_;
    return states_.empty() ? none : states_.front().name;
}

// The pointer aims into states_, so an addState() that grows the vector can leave it dangling.
const Animator::State* Animator::find(std::string_view name) const {
    for (const State& s : states_)
        if (s.name == name) return &s;
    return nullptr;
}

bool Animator::play(std::string_view name) {
    if (!find(name)) {
        Log::error("no animation state named " + std::string(name) + " on " + gameObject().name());
        return false;
    }
    // play() can come before awake(), and the rest pose must be read before applyPose() overwrites
    // the transform.
    if (!restCaptured_) captureRestPose();
    current_ = std::string(name);
    seconds_ = 0.0;
    if (isActiveAndEnabled()) applyPose();
    return true;
}

double Animator::normalizedTime() const {
    const State* s = find(current_);
    if (!s) return 0.0;
    // Not wrapped: 3 s into a 2 s cycle gives 1.5.
    const double cycle = s->clip.cycleLength();
    return cycle > 0.0 ? seconds_ / cycle : 0.0;
}

void Animator::captureRestPose() {
    restPosition_ = transform().localPosition();
    restRotation_ = transform().localRotation();
    restCaptured_ = true;
}

void Animator::awake() {
    if (!restCaptured_) captureRestPose();
}

void Animator::start() {
    if (current_.empty() && !defaultState().empty()) play(defaultState());
}

void Animator::fixedUpdate() {
    if (animatePhysics_) advance(Time::fixedDeltaTime());
}

void Animator::update() {
    if (!animatePhysics_) advance(Time::deltaTime());
}

void Animator::advance(double seconds) {
    if (current_.empty()) return;
    seconds_ += seconds * static_cast<double>(speed_);
    applyPose();
}

bool Animator::localPoseAhead(double secondsAhead, Vec3& position, Quat& rotation) const {
    const State* s = find(current_);
    if (!s) return false;
    const AnimationPose pose = s->clip.sample(seconds_ + secondsAhead * static_cast<double>(speed_));
    // The offset is turned by the rest rotation: rest (5,0,0) turned 180 degrees about Y with
    // offset (1,0,0) gives (4,0,0).
    position = restPosition_ + restRotation_ * pose.translation;
    rotation = restRotation_ * pose.rotation;
    return true;
}

void Animator::applyPose() {
    Vec3 position;
    Quat rotation;
    if (!localPoseAhead(0.0, position, rotation)) return;
    transform().setLocalPosition(position);
    transform().setLocalRotation(rotation);
}

}  // namespace engine
