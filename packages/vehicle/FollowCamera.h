#pragma once
// Trails the truck: on the camera's pivot (the camera is a child looking at the pivot from behind and
// above), it eases the pivot to the truck's position and heading after everything else has moved.
// Height follows more slowly than ground position, so jumps do not shake the view; the heading follows
// within a fraction of a second, so hard turns keep the truck in view from behind, and a swing of the
// pivot by the player drifts back behind the truck. With speed the camera draws back a little and
// looks further ahead. It never sits inside the course: when scenery (a wall, a gate's banner) stands
// between the truck and the camera, the camera comes in in front of it at once, and goes back out
// gently once the way is clear.

#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"

namespace vehicle {

class VehicleController;

class FollowCamera : public engine::Behaviour<FollowCamera> {
public:
    engine::Ref<VehicleController> target;  // found by type when empty
    float positionRate = 9.0f;  // per second
    float heightRate = 3.0f;
    float headingRate = 2.2f;   // while the truck runs straight
    float turningRate = 4.0f;   // added while it turns hard
    float pullOutRate = 2.5f;

    void start() override;
    void lateUpdate() override;
    // Jumps to the target at once (scene start, a revive).
    void snap();

private:
    // Places the camera (the pivot's child) at its rest offset, drawn back with speed, and in front of
    // any scenery between it and the truck.
    void placeEye(float dt);

    engine::Ref<engine::GameObject> eye_;
    engine::Vec3 eyeRest_{0.0f};
    engine::Vec3 eyeRestAngles_{0.0f};
    float reach_ = 1.0f;  // the share of the rest distance the camera stands at now
};

}  // namespace vehicle
