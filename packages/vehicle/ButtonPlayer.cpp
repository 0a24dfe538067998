#include "ButtonPlayer.h"

#include <algorithm>
#include <cmath>

#include "VehicleController.h"

namespace vehicle {

namespace {
// Short of the wheels' wanted angle by more than this (degrees), the player presses toward it.
constexpr float kSteerSlack = 0.75f;
// Faster than this over the speed wanted (m/s), the player brakes; below it, letting go of the gas
// slows the truck enough.
constexpr float kBrakeOver = 2.0f;
// Once braking, the player lets go this near the speed wanted (m/s).
constexpr float kBrakeSlack = 0.5f;
// How long a look at the speed tells the player how it is changing (s).
constexpr double kTrendSeconds = 0.1;
// A turn this many times the wheels' lock at the speed takes the foot off the gas, this many the brake,
// down to a pace at which the lock is the truck's own.
constexpr float kGasTightness = 1.15f;
constexpr float kBrakeTightness = 1.2f;
constexpr float kTurningPace = 4.0f;
// On the gas this long (s) at under a crawl (m/s), a driver is stuck against something and backs off,
// for this long, steering the other way.
constexpr double kStuckSeconds = 1.5;
constexpr float kCrawl = 0.8f;
constexpr double kBackingSeconds = 1.2;
}  // namespace

void ButtonPlayer::Thumb::wish(int side, double now, double shortest) {
    if (side == on || now - since < shortest) return;
    on = on != 0 && side != 0 ? 0 : side;
    since = now;
}

DriverInput ButtonPlayer::press(const Intent& intent, const VehicleController& truck, double now) {
    seen_.push_back({now, intent, truck.forwardSpeed()});
    // The newest view old enough to have been reacted to (before the first one nothing is pressed),
    // and the views of the moment before it, which tell how the speed was changing.
    const double reactedBy = now - limits_.reactionSeconds;
    while (seen_.size() > 2 && seen_[1].at < reactedBy - kTrendSeconds) seen_.pop_front();
    const Seen* view = nullptr;
    for (const Seen& s : seen_)
        if (s.at <= reactedBy) view = &s;
    if (view) decide(*view, truck, now);
    DriverInput buttons;
    buttons.steer = static_cast<float>(steering_.on);
    buttons.digitalSteer = true;
    buttons.throttle = pedals_.on > 0 ? 1.0f : 0.0f;
    buttons.brake = pedals_.on < 0 ? 1.0f : 0.0f;
    return buttons;
}

void ButtonPlayer::decide(const Seen& view, const VehicleController& truck, double now) {
    const Seen& earlier = seen_.front();
    const double span = view.at - earlier.at;
    const float trend = span > 0.02 ? static_cast<float>((view.speed - earlier.speed) / span) : 0.0f;
    // A driver sees the speed climbing or falling and lets go of a pedal in time: where it will be by
    // the time the foot moves.
    const float coming = view.speed + trend * static_cast<float>(limits_.reactionSeconds);
    const ButtonPlayer::Intent& seen = view.intent;

    // Held up by something (a rail, the kerb, a post) with the gas down: back off, the wheels turned
    // the other way, then drive on. The brake held at a standstill reverses.
    const bool crawling = pedals_.on > 0 && std::abs(truck.forwardSpeed()) < kCrawl;
    if (!crawling) stuckSince_ = now;
    if (now - stuckSince_ > kStuckSeconds && now >= backingUntil_) {
        backingUntil_ = now + kBackingSeconds;
        backingSteer_ = seen.wheelDegrees > 0.0f ? -1 : 1;
    }
    if (now < backingUntil_) {
        stuckSince_ = now;
        steering_.wish(backingSteer_, now, limits_.shortestPress);
        pedals_.wish(-1, now, limits_.shortestPress);
        return;
    }

    // Steering: pressed toward the wheels' wanted angle, let go once they are there (they then drift
    // back, and the next press brings them out again).
    const float short_ = seen.wheelDegrees - truck.steeringDegrees();
    const bool right = seen.smooth.steer > 0.0f && short_ > (steering_.on > 0 ? 0.0f : kSteerSlack);
    const bool left = seen.smooth.steer < 0.0f && short_ < -(steering_.on < 0 ? 0.0f : kSteerSlack);
    steering_.wish(right ? 1 : left ? -1 : 0, now, limits_.shortestPress);

    // Speed: the gas while the smooth driver would give some; the brake when it would hold the truck
    // still, or when the truck was well over its speed; otherwise it coasts. A turn tighter than the
    // wheels go at this speed is taken off the gas, and braking if it is far tighter, as a driver slows
    // for a bend he is running wide of.
    const DriverInput& smooth = seen.smooth;
    const float lock = std::max(truck.steeringLockDegrees(), 1.0f);
    const float tightness = std::abs(seen.wheelDegrees) / lock;
    const float wanted = seen.wantedSpeed;
    bool braking = false;
    if (smooth.handbrake)
        braking = coming > 0.5f;
    else if (tightness > kBrakeTightness)
        braking = coming > kTurningPace;
    else
        braking = coming > wanted + kBrakeSlack && (pedals_.on < 0 || view.speed > wanted + kBrakeOver);
    const bool gas = smooth.throttle > 0.0f && coming < wanted && tightness < kGasTightness;
    pedals_.wish(braking ? -1 : gas ? 1 : 0, now, limits_.shortestPress);
}

}  // namespace vehicle
