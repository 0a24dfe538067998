#pragma once
// Dust thrown up behind the truck's wheels: on the truck's root next to its VehicleController, it
// drives the emission of the dust emitters it names from the truck's speed, and stops it while the
// truck is in the air or barely moving. Particles already thrown up drift on and fade by themselves.

#include <vector>

#include "engine/core/Component.h"

namespace engine {
class ParticleSystem;
}

class WheelDust : public engine::Behaviour<WheelDust> {
public:
    std::vector<engine::Ref<engine::ParticleSystem>> emitters;
    // Below this forward speed (m/s, either direction) the wheels throw no dust.
    float minimumSpeed = 2.0f;
    // At this speed and above each emitter throws `fullRate` particles per second.
    float fullSpeed = 18.0f;
    float fullRate = 40.0f;

    // Particles per second for one emitter at that speed and ground contact.
    float rateFor(float forwardSpeed, bool grounded) const;

    void update() override;
};
