#pragma once
// Watches the driving camera in every frame, after it has moved and before the frame is drawn: how
// near the eye comes to the truck (the box around its colliders and the loads riding on its bed) and in
// how many frames static scenery stands between the eye and the truck. It keeps the worst of each,
// with where the truck was, for a check to read.

#include <limits>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace vehicle {
class VehicleController;
}
class BedLoad;

class CameraWatch : public engine::Behaviour<CameraWatch> {
public:
    struct Findings {
        int frames = 0;
        // Metres from the eye to the truck's box at the nearest, negative when inside it.
        float nearest = std::numeric_limits<float>::infinity();
        std::string nearestWhere;
        int blocked = 0;
        std::string firstBlockedWhere;
        // The fastest the eye moved from one frame to the next, seen from the truck, in m/s: a pop of the
        // view is a long way in one frame.
        float fastest = 0.0f;
        std::string fastestWhere;
    };

    const Findings& findings() const { return findings_; }
    void lateUpdate() override;

private:
    // The truck's position in the course's frame and the seconds since the watch began.
    std::string where(const engine::Vec3& truck) const;

    Findings findings_;
    engine::Ref<vehicle::VehicleController> truck_;
    std::vector<engine::Ref<engine::GameObject>> loads_;
    double watched_ = 0.0;
    bool seenBefore_ = false;
    engine::Vec3 lastFromTruck_{0.0f};
};
