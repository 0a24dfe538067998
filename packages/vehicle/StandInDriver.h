#pragma once
// Someone who drives in the player's place (the autopilot), on the truck's root next to its
// VehicleController: while engaged and the control switch is on, the controller takes its input
// instead of the player's. The controller knows drivers only through this, so a driver may read the
// truck it drives.

#include "DriverInput.h"

namespace vehicle {

class VehicleController;

class StandInDriver {
public:
    virtual bool engaged() const = 0;
    // This frame's input for `truck`.
    virtual DriverInput drive(const VehicleController& truck) = 0;

protected:
    ~StandInDriver() = default;
};

}  // namespace vehicle
