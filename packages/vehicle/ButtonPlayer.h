#pragma once
// The autopilot's hands tied to what a person on the phone's buttons can do: gas and brake only on or
// off, Left and Right only held or not, one thumb on Left and Right and one on gas and brake, no press
// or gap between presses shorter than a tenth of a second, and the road seen a reaction time late
// (0.25 s by default): what the truck does about the way ahead is decided on how things stood that
// long ago. What the player's own thumbs are doing is known at once (the wheels' angle on screen). It
// proves that a course can be driven by a person, where the autopilot alone, steering smoothly and
// reacting at once, proves only that it can be driven.

#include <deque>

#include "DriverInput.h"

namespace vehicle {

class VehicleController;

struct PlayerLimits {
    double reactionSeconds = 0.25;
    double shortestPress = 0.1;  // also the shortest gap between two presses of one thumb
};

class ButtonPlayer {
public:
    explicit ButtonPlayer(PlayerLimits limits = {}) : limits_(limits) {}

    // What a smooth driver would do about the truck as it stands now: its input, the front wheels'
    // angle its steer asks for (degrees), and the speed it drives toward (m/s).
    struct Intent {
        DriverInput smooth;
        float wheelDegrees = 0.0f;
        float wantedSpeed = 0.0f;
    };
    // The buttons held now (`now` in game seconds), given the smooth driver's intent for the truck as
    // it stands now.
    DriverInput press(const Intent& intent, const VehicleController& truck, double now);

private:
    struct Seen {
        double at = 0.0;
        Intent intent;
        float speed = 0.0f;  // the truck's, then
    };
    // One thumb on a pair of buttons (Left and Right; gas and brake): on one of them (+1 the right-hand
    // one, -1 the other) or on neither. It moves at most once every `shortest` seconds, and from one
    // button to the other by way of neither.
    struct Thumb {
        int on = 0;
        double since = -1e9;
        void wish(int side, double now, double shortest);
    };

    // Presses and lets go of the buttons for what was seen in `view`.
    void decide(const Seen& view, const VehicleController& truck, double now);

    PlayerLimits limits_;
    std::deque<Seen> seen_;
    Thumb steering_, pedals_;  // Right +1, Left -1; gas +1, brake -1
    // Backing off from what holds the truck up: since when it has crawled on the gas, until when it
    // reverses, and which way it steers meanwhile.
    double stuckSince_ = 0.0;
    double backingUntil_ = -1.0;
    int backingSteer_ = 0;
};

}  // namespace vehicle
