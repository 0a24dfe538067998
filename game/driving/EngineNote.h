#pragma once
// The truck's voice, on the object with the looping engine note: the note rises with the truck's speed
// and the throttle, grows louder under load, the tyres squeal as the truck slides sideways, and a
// landing after a jump thumps as hard as it hit.

#include "engine/core/Component.h"

namespace vehicle {
class VehicleController;
}

namespace engine {
class AudioSource;
}

class EngineNote : public engine::Behaviour<EngineNote> {
public:
    // The looping squeal, silent until the truck slides.
    engine::Ref<engine::AudioSource> skid;

    void update() override;

    // The note's pitch (1 = idle) and volume for a speed share of the top speed (0 to 1) and a throttle.
    static float pitchFor(float speedShare, float throttle);
    static float volumeFor(float speedShare, float throttle);
    // The squeal's volume for a sideways speed of the tyres on the ground, m/s.
    static float skidVolumeFor(float sidewaysSpeed);

private:
    engine::Ref<vehicle::VehicleController> truck_;
    double airborne_ = 0.0;  // seconds with no wheel on the ground
    float fallSpeed_ = 0.0f;  // the fastest downward speed of this flight
};
