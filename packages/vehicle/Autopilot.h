#pragma once
// Drives a truck along a guide path: pure-pursuit steering toward a point ahead on the path, and
// throttle and brake toward each stretch's target speed. Sits on the truck's root next to its
// VehicleController, which asks it for input while it is engaged and the control switch is on.

#include <functional>
#include <optional>
#include <vector>

#include "ButtonPlayer.h"
#include "StandInDriver.h"
#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"

namespace vehicle {

class VehicleController;

struct GuidePoint {
    engine::Vec3 position;
    float speed;  // m/s to hold from this point to the next
};

class Autopilot : public engine::Behaviour<Autopilot>, public StandInDriver {
public:
    void engage(std::vector<GuidePoint> path);
    // Joins the path where a truck at `position`, facing `forward`, stands on it (after a revive, the
    // stretch it was put back on, not the course's start) and drives on from there.
    void engageFrom(std::vector<GuidePoint> path, const engine::Vec3& position, const engine::Vec3& forward);
    void disengage() { engaged_ = false; }
    // From the next engagement on, it drives as a person on the phone's buttons would (ButtonPlayer.h);
    // empty: smoothly, reacting at once.
    void drivesAs(std::optional<PlayerLimits> player) { limits_ = player; }
    bool engaged() const override { return engaged_; }
    // Within reach of the last point.
    bool arrived() const { return arrived_; }
    // The horizontal distance from the truck to the path at its current stretch, metres.
    float lateralError() const { return lateralError_; }

    DriverInput drive(const VehicleController& truck) override;

    // The fastest the way ahead may be taken now, in m/s (a large number when nothing holds the truck
    // back), given the speed the path asks for: the game's moving hazards, timed as a player times them.
    // Empty: only the path's own speeds count.
    std::function<float(const VehicleController&, float pathSpeed)> speedLimit;

private:
    ButtonPlayer::Intent pursue(const VehicleController& truck);

    std::optional<PlayerLimits> limits_;
    std::optional<ButtonPlayer> player_;
    std::vector<GuidePoint> path_;
    size_t stretch_ = 0;  // the path segment the truck is on: path_[stretch_] .. path_[stretch_ + 1]
    bool engaged_ = false;
    bool arrived_ = false;
    float lateralError_ = 0.0f;
};

}  // namespace vehicle
