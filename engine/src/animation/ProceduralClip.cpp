/*
 * Computes simple motions as pure functions of time. The factories fill in the fields that one
 * kind of motion needs, and sample() turns them into an offset from rest, which the Animator
 * combines with its rest pose. No playback state is kept here, so times can be sampled in any
 * order. The amplitude holds degrees for a swing but a distance for a slide or bob.
 */
#include "engine/animation/ProceduralClip.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {
constexpr double kTwoPi = 6.283185307179586;

// An axis too short to normalise falls back to +Y, because dividing by a length near zero would
// put huge or NaN values into the pose.
Vec3 unitOrUp(const Vec3& axis) {
    const float length = glm::length(axis);
    return length > 1e-6f ? axis / length : Vec3(0.0f, 1.0f, 0.0f);
}

// -1..1, starting at 0 and rising, so every oscillation leaves the rest pose smoothly at time 0.
double oscillation(double seconds, double period) { return period > 0.0 ? std::sin(kTwoPi * seconds / period) : 0.0; }

// 1 at time 0 falling to 0 with zero slope at `length` seconds, so the motion stops without a jolt;
// exactly 0 from then on. Always 1 without a fade.
double fade(double seconds, double length) {
    if (length <= 0.0) return 1.0;
    // Without this cut-off the square below would grow again once the time passes the length.
    if (seconds >= length) return 0.0;
    // With a length of 4, at 2 seconds half is left and the gain is 0.25.
    const double left = 1.0 - seconds / length;
    return left * left;
}
}  // namespace

ProceduralClip ProceduralClip::turn(const Vec3& axis, float degreesPerSecond) {
    ProceduralClip clip;
    clip.kind = MotionKind::Turn;
    clip.axis = axis;
    clip.speed = degreesPerSecond;
    return clip;
}

ProceduralClip ProceduralClip::swing(const Vec3& axis, float amplitudeDegrees, float period) {
    ProceduralClip clip;
    clip.kind = MotionKind::Swing;
    clip.axis = axis;
    clip.amplitude = amplitudeDegrees;
    clip.period = period;
    return clip;
}

ProceduralClip ProceduralClip::slide(const Vec3& axis, float distance, float period) {
    ProceduralClip clip;
    clip.kind = MotionKind::Slide;
    clip.axis = axis;
    clip.amplitude = distance;
    clip.period = period;
    return clip;
}

ProceduralClip ProceduralClip::bob(float height, float period) {
    ProceduralClip clip;
    clip.kind = MotionKind::Bob;
    clip.amplitude = height;
    clip.period = period;
    return clip;
}

// Returns a changed copy and leaves this clip alone. The fade is counted in cycles, so 3 cycles of
// a 2 second period fade over 6 seconds; negative counts become 0, which means no fade.
ProceduralClip ProceduralClip::fadingOver(float cycles) const {
    ProceduralClip clip = *this;
    clip.fadeCycles = std::max(cycles, 0.0f);
    return clip;
}

double ProceduralClip::cycleLength() const {
    // The sign of the speed only sets direction: 90 and -90 degrees per second both take 4
    // seconds. A speed of 0 never completes a turn.
    if (kind == MotionKind::Turn)
        return speed != 0.0f ? 360.0 / std::abs(static_cast<double>(speed)) : std::numeric_limits<double>::infinity();
    return period;
}

AnimationPose ProceduralClip::sample(double seconds) const {
    AnimationPose pose;
    // The Turn case ignores this value, so fadingOver() has no effect on turns. A period of 0
    // gives a wave of 0, which holds the other kinds at rest.
    const double wave = oscillation(seconds, period) * fade(seconds, static_cast<double>(fadeCycles) * period);
    switch (kind) {
        case MotionKind::Turn: {
            // Folded to one revolution so long-running turns keep their float precision.
            const double degrees = std::fmod(static_cast<double>(speed) * seconds, 360.0);
            // The fold keeps the sign, so -450 degrees becomes -90 and a backward turn stays
            // backward.
            pose.rotation = glm::angleAxis(static_cast<float>(glm::radians(degrees)), unitOrUp(axis));
            break;
        }
        case MotionKind::Swing: {
            const double degrees = amplitude * wave;
            pose.rotation = glm::angleAxis(static_cast<float>(glm::radians(degrees)), unitOrUp(axis));
            break;
        }
        case MotionKind::Slide:
            pose.translation = unitOrUp(axis) * static_cast<float>(amplitude * wave);
            break;
        case MotionKind::Bob:
            pose.translation = Vec3(0.0f, static_cast<float>(amplitude * wave), 0.0f);
            break;
    }
    return pose;
}

}  // namespace engine
