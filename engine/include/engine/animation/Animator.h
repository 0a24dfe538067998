#pragma once
// An animation controller: named states, each holding a procedural clip, one of which plays at a time.
// It moves the object's local transform relative to its rest pose (the local pose it had when the
// animator first ran), advancing in game time, so a time scale of 0 freezes it. Disabling the component
// freezes the object where it is; enabling it again carries on from there. The default state (the first
// added, unless set) plays when the animator starts, unless a state was played before.
//
// An animator that moves a kinematic body animates in the physics steps instead (animatePhysics): it
// advances before each fixed step, so the body moves a step's worth at a time, the physics knows its
// velocity and pushes what it meets instead of being set down inside it once a frame, and the object
// is drawn where it collides.

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/ProceduralClip.h"
#include "engine/core/Component.h"

namespace engine {

class Animator : public Behaviour<Animator> {
public:
    Animator() = default;
    // A copy keeps the states and finds its own rest pose.
    Animator(const Animator& other)
        : Behaviour(other),
          states_(other.states_),
          defaultState_(other.defaultState_),
          speed_(other.speed_),
          animatePhysics_(other.animatePhysics_) {}

    // Adding a state of an existing name replaces its clip.
    void addState(std::string name, const ProceduralClip& clip);
    bool hasState(std::string_view name) const;
    void setDefaultState(std::string name) { defaultState_ = std::move(name); }
    const std::string& defaultState() const;

    // Plays that state from normalised time 0. An unknown name logs one line and changes nothing.
    bool play(std::string_view name);
    // Empty while no state has been played.
    const std::string& currentState() const { return current_; }
    // Cycles of the current state played since it started (0.5 is halfway through the first cycle).
    double normalizedTime() const;

    // A multiplier of game time for every state.
    float speed() const { return speed_; }
    void setSpeed(float speed) { speed_ = speed; }

    bool animatePhysics() const { return animatePhysics_; }
    void setAnimatePhysics(bool physics) { animatePhysics_ = physics; }

    // The local pose the playing state will give `secondsAhead` of game time from now (the current pose
    // for 0), so motion can be planned around. False while no state plays.
    bool localPoseAhead(double secondsAhead, Vec3& position, Quat& rotation) const;

    // Takes the object's current local pose as the rest pose the clips move about.
    void captureRestPose();

    void awake() override;
    void start() override;
    void fixedUpdate() override;
    void update() override;

private:
    struct State {
        std::string name;
        ProceduralClip clip;
    };
    const State* find(std::string_view name) const;
    void advance(double seconds);
    void applyPose();

    std::vector<State> states_;
    std::string defaultState_;
    float speed_ = 1.0f;
    bool animatePhysics_ = false;

    std::string current_;
    double seconds_ = 0.0;
    bool restCaptured_ = false;
    Vec3 restPosition_{0.0f};
    Quat restRotation_{1.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace engine
