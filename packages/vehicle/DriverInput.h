#pragma once
// What the driver asks for this frame, each axis 0..1 (steer -1 left .. 1 right).

namespace vehicle {

struct DriverInput {
    float throttle = 0.0f;
    float brake = 0.0f;  // also reverse, once stopped
    float steer = 0.0f;
    bool handbrake = false;
    // The steer comes from a button (keys, a d-pad, the on-screen arrows): all or nothing, so the truck
    // builds the wheels' angle up while it is held and lets it return when it is let go. Otherwise the
    // steer is analogue (a stick, tilt, the on-screen wheel, the autopilot) and is followed as it is.
    // With no steer at all, the wheels return as the last steer had them move.
    bool digitalSteer = false;
};

// The player's wishes from every source at once: keyboard (arrows/WASD, space), game controllers, the
// on-screen controls of the chosen scheme.
DriverInput readPlayerInput();

}  // namespace vehicle
