#pragma once
// The showroom's turntable: it turns while the garage is open, so the player sees the truck from every
// side, and otherwise comes round to its home heading and stops there, so the menu at rest is still
// (a still screen is not redrawn, which spares phones' batteries). Turns in game time.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

class ShowcaseTurntable : public engine::Behaviour<ShowcaseTurntable> {
public:
    engine::Ref<engine::GameObject> garage;  // the turntable turns while this is shown
    float degreesPerSecond = 26.0f;
    // Coming home: the remaining angle shrinks at this rate per second, never faster than twice the
    // turning speed, and snaps home within a twentieth of a degree.
    float homingRate = 3.0f;

    void start() override;
    void update() override;
    // Degrees turned from home, in [0, 360).
    float heading() const { return heading_; }

private:
    void apply();
    float heading_ = 0.0f;
    engine::Quat home_{1.0f, 0.0f, 0.0f, 0.0f};
};
