/*
 * Merges keyboard, controller axes and touch controls into one DriverInput, each source laid over
 * the earlier ones. The steer of larger size wins and brings its digital flag along, throttle and
 * brake take the maximum, and the handbrake is on if either the key or the touch input asks for
 * it.
 */
#include <algorithm>
#include <cmath>

#include "DriverInput.h"
#include "MobileControls.h"
#include "engine/input/Input.h"

namespace vehicle {

DriverInput readPlayerInput() {
    using engine::Input::getAxis;
    using engine::Input::getKey;
    using engine::Key;
    DriverInput input;
    const bool gas = getKey(Key::Up) || getKey(Key::W);
    const bool brake = getKey(Key::Down) || getKey(Key::S);
    const bool left = getKey(Key::Left) || getKey(Key::A);
    const bool right = getKey(Key::Right) || getKey(Key::D);
    input.throttle = gas ? 1.0f : 0.0f;
    input.brake = brake ? 1.0f : 0.0f;
    input.steer = (right ? 1.0f : 0.0f) - (left ? 1.0f : 0.0f);
    input.digitalSteer = true;  // a controller's d-pad arrives as the arrow keys
    input.handbrake = getKey(Key::Space);

    // A controller's stick and triggers come through the axes; the larger wish of the two wins.
    const float horizontal = getAxis("Horizontal");
    const float vertical = getAxis("Vertical");
    // The strict comparison lets a tie keep the keys' steer and flag; with no key held, an axis at
    // -0.4 steers -0.4 and counts as analogue.
    if (std::abs(horizontal) > std::abs(input.steer)) {
        input.steer = horizontal;
        input.digitalSteer = false;
    }
    // One axis serves both pedals: -0.7 leaves the throttle alone and asks for 0.7 of brake.
    input.throttle = std::max(input.throttle, std::max(vertical, 0.0f));
    input.brake = std::max(input.brake, std::max(-vertical, 0.0f));

    const DriverInput touch = MobileControls::currentInput();
    if (std::abs(touch.steer) > std::abs(input.steer)) {
        input.steer = touch.steer;
        input.digitalSteer = touch.digitalSteer;
    }
    input.throttle = std::max(input.throttle, touch.throttle);
    input.brake = std::max(input.brake, touch.brake);
    input.handbrake = input.handbrake || touch.handbrake;
    input.steer = std::clamp(input.steer, -1.0f, 1.0f);
    return input;
}

}  // namespace vehicle
