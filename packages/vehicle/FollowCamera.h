#pragma once
// Trails the truck: on the camera's pivot (the camera, its child 0, starts at its rest pose behind and
// above the pivot), it eases the pivot to the truck's position and heading after everything else has
// moved, and places the eye on an orbit about a point above the pivot.
//
// The follow is damped, never overshooting: after the truck jumps to a new place on level ground (up to
// 25 m; farther is followed at once) the view settles, to 2% of the step, within 0.5 s, and after it
// turns at once by up to 45 degrees, within 1.9 s (FollowCameraTest measures both in the shipped
// driving scene: 0.45 s and 1.8 s). Ground position follows
// quickest; height follows more slowly, so bumps and landings do not shake the view; the heading follows
// gently on a straight (a swing of the pivot by the player drifts back) and quickly in hard turns.
//
// Stunts are shown: on a ramp, in the air, and while the road ahead drops away (the deck before a
// leap), the eye rises, draws back and looks further ahead and down, so the player sees the drop, the
// water and the landing; after the landing it settles back toward its rest pose (level 25's leap: 46
// degrees above the truck as it lands, 24 a second later, within 2 of the rest's 12 three seconds on).
//
// It never stands in the truck or behind scenery: the line from the truck to the eye (and to the
// corners of the view's near edge) stays clear of static scenery. When scenery (a deck's edge, a gate's
// banner, a wall) would block it, the eye first swings up over it (or down under a banner), easing
// there when it sees the need coming and at once when it did not; only when no elevation is clear does
// it come in along the line, and never nearer than 2 m outside the box around the truck and the load
// riding on it (where scenery stands closer to the truck than that, the truck's room wins).

#include <array>
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"

namespace engine {
class RigidBody;
}

namespace vehicle {

class TruckBounds;
class VehicleController;

class FollowCamera : public engine::Behaviour<FollowCamera> {
public:
    engine::Ref<VehicleController> target;  // found by type when empty
    // Per second (the share of what is left that is made up each second, exponentially).
    float positionRate = 9.0f;
    float heightRate = 3.0f;
    float headingRate = 2.2f;  // while the truck runs straight
    float turningRate = 4.0f;  // added while it turns hard
    float pullOutRate = 2.5f;

    void start() override;
    void lateUpdate() override;
    // Jumps to the target at once (scene start, a revive).
    void snap();

    // How much of the stunt view shows now: 0 at rest, 1 risen and looking down the drop.
    float stuntShare() const { return stunt_; }

private:
    // Eases the stunt share toward what the truck is doing: on a ramp, in the air, before a drop.
    void followStunt(const TruckBounds& truck, float dt);
    // Places the eye on its orbit, swung or drawn in clear of the scenery, and aims it.
    void placeEye(const TruckBounds& truck, float dt);
    // The box around the truck and what rides on it now.
    TruckBounds truckBounds() const;
    // Where the eye stands at `elevation` (degrees above the pivot's horizon) on an orbit of `distance`.
    engine::Vec3 orbitPoint(float elevation, float distance) const;
    // Eases the swing of the eye's elevation (lift_) toward where the view is clear; false when no
    // elevation is.
    bool swing(const engine::Vec3& truck, float wanted, float distance, float dt);
    // The centre of the view's near edge and its four corners, `halfSize` out from it.
    std::array<engine::Vec3, 5> viewCorners(float halfSize) const;
    // Whether the view at `eye` sees `truck` past the scenery, with its near edge `halfSize` wide (0: the
    // centre of the view alone).
    bool sees(const engine::Vec3& truck, const engine::Vec3& eye, float halfSize) const;
    // The elevation nearest to `from`, at most `reach` degrees from it, at which `clear` holds, if any.
    bool nearestClearElevation(float from, float reach, const std::function<bool(float)>& clear, float& found) const;

    engine::Ref<engine::GameObject> eye_;
    // The rest pose, as an orbit about the point above the pivot.
    float restDistance_ = 9.3f;
    float restElevation_ = 10.0f;  // degrees
    float restLookAhead_ = 4.0f;   // metres ahead of the pivot where the rest view meets its ground
    float fieldOfView_ = 60.0f;
    // The box around the truck's own colliders, in its frame.
    engine::Vec3 ownLow_{0.0f};
    engine::Vec3 ownHigh_{0.0f};
    // Bodies that may ride on the truck (a load on its bed), gathered when the target is found.
    std::vector<engine::Ref<engine::RigidBody>> riders_;
    float reach_ = 1.0f;  // the share of the orbit's distance the eye stands at now
    float lift_ = 0.0f;   // degrees the eye is swung above (below, if negative) its wanted elevation
    float comingLift_ = 0.0f;  // the lift it eases toward, as last looked for
    int lookAheadIn_ = 0;      // frames until it is looked for again
    float stunt_ = 0.0f;
    float airborne_ = 0.0f;  // seconds with no wheel down
};

}  // namespace vehicle
