#pragma once
// Trails the truck: on the camera's pivot (the camera is a child looking at the pivot from behind and
// above), it eases the pivot to the truck's position and heading after everything else has moved.
// Height follows more slowly than ground position, so jumps do not shake the view; the heading
// follows gently, so a swing of the pivot by the player drifts back behind the truck.

#include "engine/Component.h"

namespace vehicle {

class VehicleController;

class FollowCamera : public engine::Behaviour<FollowCamera> {
public:
    engine::Ref<VehicleController> target;  // found by type when empty
    float positionRate = 9.0f;  // per second
    float heightRate = 3.0f;
    float headingRate = 2.2f;

    void lateUpdate() override;
    // Jumps to the target at once (scene start, a revive).
    void snap();
};

}  // namespace vehicle
