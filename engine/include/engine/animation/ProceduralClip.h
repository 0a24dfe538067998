#pragma once
// A motion computed from time instead of keyframes: turning, swinging like a pendulum, sliding back and
// forth, bobbing up and down. A clip gives the offset from an object's rest pose at a time; every clip
// starts at the rest pose at time 0, and the oscillating ones swing to both sides of it.

#include "engine/core/MathTypes.h"

namespace engine {

enum class MotionKind { Turn, Swing, Slide, Bob };

// An offset from the rest pose, in the rest pose's own frame.
struct AnimationPose {
    Vec3 translation{0.0f};
    Quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
};

struct ProceduralClip {
    MotionKind kind = MotionKind::Turn;
    // Turn and swing: the axis turned about. Slide: the direction moved along. Bob: always local up.
    Vec3 axis{0.0f, 1.0f, 0.0f};
    // Turn: degrees per second (negative turns the other way).
    float speed = 90.0f;
    // Swing: degrees to each side. Slide and bob: metres to each side.
    float amplitude = 1.0f;
    // Swing, slide and bob: seconds for a whole cycle (there and back).
    float period = 2.0f;
    // Swing, slide and bob: 0 oscillates for ever; otherwise the motion dies away smoothly over that
    // many cycles and the object then rests exactly at its rest pose.
    float fadeCycles = 0.0f;

    static ProceduralClip turn(const Vec3& axis, float degreesPerSecond);
    static ProceduralClip swing(const Vec3& axis, float amplitudeDegrees, float period);
    static ProceduralClip slide(const Vec3& axis, float distance, float period);
    static ProceduralClip bob(float height, float period);
    // This oscillation, dying away over `cycles` cycles.
    ProceduralClip fadingOver(float cycles) const;

    // Seconds of one cycle: normalised time 1. A turn's cycle is one full revolution.
    double cycleLength() const;
    AnimationPose sample(double seconds) const;
};

}  // namespace engine
