#pragma once
// Watches, after every frame, how far the course's hazards reach into the truck it rides on: the
// deepest any hazard's collider goes into one of the truck's solid colliders, at the poses they are
// drawn at (after the frame's animation, where the player sees them). The player must never see a
// hazard inside the truck, so anything past a few centimetres is a fault.

#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class World;
}
class obstacles;

// The course's hazards: every obstacle but a load and the sea, in the order the way meets them.
std::vector<obstacles*> courseHazards(engine::World& world);

class HazardReachWatch : public engine::Behaviour<HazardReachWatch> {
public:
    struct Reach {
        float depth = 0.0f;
        unsigned long long frame = 0;
        std::string hazard, part;
    };
    // The deepest since the watch began.
    const Reach& deepest() const { return deepest_; }
    // The deepest now.
    Reach measure() const;

    void lateUpdate() override;

private:
    Reach deepest_;
};
