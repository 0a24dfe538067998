#pragma once
// A run of kerb along both edges of a stretch of road that stands in the sea. To the physics the truck's
// wheels are rays, so a kerb a hand high is only a step onto its top: a truck that drifts into one at a
// shallow angle rides it, its outer wheels drop off the edge beyond, and it tips over into the water
// or onto its side against the road. So a kerb holds a wheel that comes against it as a low lip would:
// it takes away the wheel's speed out toward the edge, and a little of its speed along the kerb (a
// scrape), pushing level with the truck's centre of mass, so that the push at a front wheel turns the
// truck back toward the road and no push rolls it. A truck that comes at the edge steeply (more than
// kSteepestHeldAngle from the kerb's line) and faster than a crawl rides over and falls in, as the
// courses intend, and so does one already rolling over the edge (where a road narrows under it).
//
// A kerb turns a truck back; it does not carry one round a bend. A truck driven on into the kerbs with the
// gas held (not steered away, not braking) for longer than kLongestDrivenHold rides over, as a truck
// that meets the edge steeply does: the player who steers or brakes is saved, the one who only holds
// the gas is not.
//
// The run lies along its object's local z, centred on the object, whose origin is at the kerbs' foot
// midway between them; they stand between innerHalfWidth and outerHalfWidth to either side.

#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"

namespace vehicle {
class VehicleController;
}
namespace engine {
class RigidBody;
}

// The steepest approach, in degrees between the truck's way and the kerb's line, that a kerb holds.
inline constexpr float kSteepestHeldAngle = 45.0f;
// How long (s) the kerbs hold a truck driven on into them on the gas.
inline constexpr double kLongestDrivenHold = 1.0;

// On the truck, added by the first kerb it meets: since when the kerbs, one run after another, have held
// it against the gas, so the time counts across the runs of a bend.
class KerbPress : public engine::Behaviour<KerbPress> {
public:
    double since = 0.0;
    double last = -1e9;
};

class Kerb : public engine::Behaviour<Kerb> {
public:
    float length = 0.0f;
    float innerHalfWidth = 0.0f;
    float outerHalfWidth = 0.0f;

    void fixedUpdate() override;

private:
    // Holds the truck whose wheel at `wheel` (world) meets the kerb on the side `outward` points to.
    void hold(engine::RigidBody& body, const vehicle::VehicleController& truck, const engine::Vec3& wheel,
              const engine::Vec3& outward, KerbPress& press) const;

    engine::Ref<vehicle::VehicleController> truck_;
};
