#pragma once
// Times the way past moving hazards as a player does: looking at where each one will be while the
// truck would pass it, and holding back short of it until the truck can go through clear. It serves the
// autopilot (scripted runs, the demo, the proofs), so that any truck, arriving at any moment (from the
// start or from a revive point, at rest), uses the window a hazard leaves instead of the one its course
// was first timed for.

#include <vector>

#include "engine/core/MathTypes.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
class GameObject;
class World;
}  // namespace engine
namespace vehicle {
class Autopilot;
class VehicleController;
struct GuidePoint;
}  // namespace vehicle

class HazardTiming {
public:
    // The hazards of the scene that move (an obstacle with an animator), as they are now.
    // `path`: the way the truck is driven (the guide path's points).
    HazardTiming(engine::World& world, std::vector<engine::Vec3> path);

    // The fastest the truck may go now (m/s; a large number when no moving hazard is in the way), when
    // its way asks for `cruise`.
    float speedLimit(const vehicle::VehicleController& truck, float cruise);

private:
    struct Hazard {
        engine::Ref<engine::GameObject> object;
        engine::Ref<engine::Animator> animator;
        engine::Vec3 centre{0.0f};       // of its collider, in its own frame
        engine::Vec3 halfExtent{0.5f};   // of its collider, in its own frame
        // Once the truck has seen its window and gone for it, it goes through: a second thought on
        // the way in only loses the window. Cleared once the hazard is behind, or far ahead again.
        bool committed = false;
    };
    // What of the truck a hazard can touch, in its own frame.
    struct TruckSize {
        float halfLength = 0.0f;
        float halfWidth = 0.0f;
        float height = 0.0f;  // above its root
        float bottom = 0.0f;  // below its root (negative)
    };
    // The truck's way on from where it stands: along the guide path when it is on it, else straight.
    struct Way {
        engine::Vec3 origin{0.0f};
        engine::Vec3 forward{0.0f, 0.0f, 1.0f};
        int stretch = -1;    // the path stretch it stands on, -1 for none
        float start = 0.0f;  // metres into that stretch
    };
    struct Pose {
        engine::Vec3 point;
        engine::Vec3 forward;
    };
    Way wayFrom(const engine::Vec3& position, const engine::Vec3& forward) const;
    // Where the truck is and faces `metres` on along its way.
    Pose along(const Way& way, float metres) const;
    static TruckSize sizeOf(const vehicle::VehicleController& truck);
    // Whether the truck, going on along its way at `speed`, driven toward `cruise` with the engine's
    // pull `acceleration` (m/s2 at full throttle from rest), would touch the hazard within the look-ahead.
    bool meets(const Hazard& hazard, const TruckSize& size, const Way& way, float speed, float acceleration,
               float cruise, float topSpeed) const;
    // The hazard's collider centre and its turn in the world `ahead` seconds from now; false once it
    // no longer moves (stopped by a crash).
    bool centreAhead(const Hazard& hazard, double ahead, engine::Vec3& centre, engine::Quat& rotation) const;

    std::vector<Hazard> hazards_;
    std::vector<engine::Vec3> path_;  // flat, y = 0
    // The truck's size, worked out once for the truck it was asked for (its colliders stay as built).
    engine::ObjectId sizedTruck_;
    TruckSize truckSize_;
};

// Lets the autopilot time the scene's moving hazards from now on, along the way it drives.
void timeHazards(vehicle::Autopilot& pilot, engine::World& world, const std::vector<vehicle::GuidePoint>& path);
