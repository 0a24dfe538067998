/*
 * Turns the truck's forward speed and ground contact into one particle rate per update and writes
 * it to the emitters still present.
 */
#include "driving/WheelDust.h"

#include <algorithm>
#include <cmath>

#include "vehicle/VehicleController.h"
#include "engine/particles/ParticleSystem.h"

float WheelDust::rateFor(float forwardSpeed, bool grounded) const {
    const float speed = std::abs(forwardSpeed);
    if (!grounded || speed < minimumSpeed) return 0.0f;
    // The floor of 0.01 keeps the division finite when both speeds are set equal. With the
    // defaults, 10 m/s gives (10 - 2) / 16 = 0.5, so 40 * 0.625 = 25 particles per second.
    const float span = std::max(fullSpeed - minimumSpeed, 0.01f);
    // Some dust as soon as the wheels roll fast enough, rising to the full rate.
    return fullRate * (0.25f + 0.75f * std::min((speed - minimumSpeed) / span, 1.0f));
}

void WheelDust::update() {
    const auto* truck = getComponent<vehicle::VehicleController>();
    const float rate = truck ? rateFor(truck->forwardSpeed(), truck->grounded()) : 0.0f;
    for (const auto& emitter : emitters) {
        if (!emitter) continue;
        emitter->settings().rateOverTime = rate;
        if (rate > 0.0f && !emitter->isEmitting()) emitter->play(false);
    }
}
