#pragma once
// A seesaw plank: it tips toward the end the truck is on, about its own right axis through its pivot
// (the object's origin), easing at a fixed rate so the truck rides it down instead of being thrown.
// Sits next to a kinematic RigidBody, which carries the truck as the plank turns.

#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"

class Seesaw : public engine::Behaviour<Seesaw> {
public:
    float tiltDegrees = 10.0f;   // to each side; the plank rests tipped back, its near end down
    float halfLength = 5.0f;     // along the plank's forward axis
    float halfWidth = 2.0f;
    float degreesPerSecond = 12.0f;

    // Current tilt: negative while the near (-z) end is down.
    float angle() const { return angle_; }

    void awake() override;
    void update() override;

private:
    engine::Quat rest_{1.0f, 0.0f, 0.0f, 0.0f};
    float angle_ = 0.0f;
    bool captured_ = false;
};
