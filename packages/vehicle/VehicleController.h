#pragma once
// The truck's driving model on Bullet's raycast vehicle, on the truck's root object next to its
// RigidBody. The control switch decides who drives: on, the player's input (or the autopilot when it
// is engaged); off, nobody: no throttle, no steering, the truck coasts and its drag brakes it.

#include <array>
#include <memory>

#include "DriverInput.h"
#include "VehicleTuning.h"
#include "engine/core/Component.h"

class btRaycastVehicle;
class btRigidBody;

namespace engine {
class RigidBody;
}

namespace vehicle {

struct VehicleRig;

class VehicleController : public engine::Behaviour<VehicleController> {
public:
    explicit VehicleController(VehicleTuning tuning = {});
    VehicleController(const VehicleController& other);
    ~VehicleController() override;

    // The wheels' visual objects (front left, front right, rear left, rear right): their local
    // positions are where the suspension hangs, and they are turned and spun as the wheels are.
    std::array<engine::Ref<engine::GameObject>, 4> wheels;

    const VehicleTuning& tuning() const { return tuning_; }

    // The control switch.
    bool controlEnabled() const { return controlEnabled_; }
    void setControlEnabled(bool enabled);

    // While the switch is on, an engaged StandInDriver on the same object (the Autopilot) drives; else
    // the player does.
    // A scripted input (tests) overrides both until cleared.
    void setScriptedInput(const DriverInput& input) { scripted_ = input, hasScripted_ = true; }
    void clearScriptedInput() { hasScripted_ = false; }

    // Forward speed in m/s (negative when reversing), and whether any wheel touches the ground.
    float forwardSpeed() const;
    bool grounded() const;
    int wheelsOnGround() const;
    // This frame's applied input, after the control switch.
    const DriverInput& appliedInput() const { return applied_; }
    // The front wheels' angle now, and the most they turn at this speed with this input, degrees
    // (positive to the right).
    float steeringDegrees() const { return steeringDegrees_; }
    float steeringLockDegrees() const { return steeringLockDegrees_; }

    void start() override;
    void fixedUpdate() override;
    void update() override;
    void onDisable() override;
    void onDestroy() override;

private:
    bool ensureRig();
    void dropRig();
    void applyInput(float dt);
    void applyAntiRoll();
    void steadyInAir(float dt);
    void placeWheels();

    VehicleTuning tuning_;
    bool controlEnabled_ = true;
    DriverInput scripted_;
    bool hasScripted_ = false;
    DriverInput wanted_;
    DriverInput applied_;
    float steering_ = 0.0f;  // -1..1, eased toward the wish
    bool steeredByButtons_ = false;  // the last steer that was not straight ahead came from a button
    float steeringDegrees_ = 0.0f;
    float steeringLockDegrees_ = 0.0f;
    std::unique_ptr<VehicleRig> rig_;
};

}  // namespace vehicle
