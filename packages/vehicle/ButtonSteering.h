#pragma once
// Steering from buttons (keys, a d-pad, the on-screen arrows), which are all or nothing: held, the
// wheels' angle builds up; let go, it returns to straight, each at a rate that falls with speed, so a
// short tap nudges the line and a held button takes a bend. The angle it builds up to (the lock) turns
// the truck with a set sideways pull at its speed, never more than the truck's own lock: held, a button
// pulls the truck round as hard at any speed (on a wider circle the faster it goes), and at walking
// pace it has the whole lock for a junction pad.
// Measured on the flat (bench/steering_bench.cpp), light and heavy trucks alike at 40 km/h: a 0.1 s tap
// turns the truck under a degree, 0.3 s about 7 (1.5 m aside a second later), 0.5 s about 17; held, it
// turns on a circle of about 13 m (35-40 m at 70 km/h, 5-7 m at a walk).

namespace vehicle {

struct ButtonSteering {
    // The sideways pull (m/s2) a held button turns the truck with: a brisk bend, well inside the grip.
    float sidewaysPull = 9.5f;
    // Steering travel (full lock = 1) per second while a button is held, at rest and at kBriskSpeed and
    // above; letting go returns it returnShare times as fast.
    float buildAtRest = 2.6f;
    float buildAtSpeed = 2.0f;
    float returnShare = 3.0f;
    // The speed (m/s) from which the slowest build holds: 70 km/h.
    static constexpr float kBriskSpeed = 19.5f;

    // The steering (-1..1) after `dt` s of `wish` (-1, 0 or 1) from `steering`, at `speed` m/s.
    float step(float steering, float wish, float speed, float dt) const;
    // The wheels' angle (degrees) at full steering, for a truck of `wheelBase` m whose own full lock is
    // `fullLock` degrees.
    float lockDegrees(float speed, float wheelBase, float fullLock) const;
};

}  // namespace vehicle
