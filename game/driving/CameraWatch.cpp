/*
 * Measures the main camera against the truck once a frame and folds the result into running worst
 * cases. The first call that finds a truck keeps it, with the loads then in the world; a frame
 * without a truck or a camera is left out of the counts and of the clock. Clearance, speed and
 * blocked view are measured in turn, and where() stamps a new worst with the time and the place.
 */
#include "driving/CameraWatch.h"

#include <algorithm>
#include <cstdio>

#include "vehicle/SceneryLine.h"
#include "vehicle/TruckBounds.h"
#include "vehicle/VehicleController.h"
#include "driving/BedLoad.h"
#include "driving/GameManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"

void CameraWatch::lateUpdate() {
    engine::World& world = gameObject().world();
    if (!truck_) {
        truck_ = world.findObjectOfType<vehicle::VehicleController>();
        if (!truck_) return;
        // The loads are set on the bed with the course; one that falls off stops riding.
        for (BedLoad* load : world.findObjectsOfType<BedLoad>()) loads_.emplace_back(&load->gameObject());
    }
    const engine::Camera* camera = engine::Camera::main(world);
    if (!camera) return;
    watched_ += engine::Time::unscaledDeltaTime();
    const engine::Transform& truck = truck_->transform();
    vehicle::TruckBounds body(truck);
    body.add(truck_->gameObject());
    // The copy grows by the riding loads and serves the clearance. The truck's own box stays
    // apart, so that its centre, the target of the scenery test, does not shift with a load.
    vehicle::TruckBounds whole = body;
    for (const auto& load : loads_)
        if (load && load->getComponent<BedLoad>()->ridesOnTheBed()) whole.add(*load);

    const engine::Vec3 eye = camera->transform().position();
    ++findings_.frames;
    if (const float clearance = whole.clearance(eye); clearance < findings_.nearest) {
        findings_.nearest = clearance;
        findings_.nearestWhere = where(truck.position());
    }
    // Taking the truck's position away cancels its driving: an offset that changes by 0.5 m in a
    // frame of 0.02 s counts as 25 m/s, however fast the truck goes.
    const engine::Vec3 fromTruck = eye - truck.position();
    if (const double dt = engine::Time::unscaledDeltaTime(); seenBefore_ && dt > 0.0)
        if (const float speed = glm::distance(fromTruck, lastFromTruck_) / static_cast<float>(dt); speed > findings_.fastest) {
            findings_.fastest = speed;
            findings_.fastestWhere = where(truck.position());
        }
    lastFromTruck_ = fromTruck;
    seenBefore_ = true;
    if (vehicle::sceneryBetween(eye, body.centre())) {
        if (findings_.blocked++ == 0) findings_.firstBlockedWhere = where(truck.position());
    }
}

std::string CameraWatch::where(const engine::Vec3& truck) const {
    engine::Vec3 at = truck;
    if (auto* manager = gameObject().world().findObjectOfType<GameManager>(); manager && manager->course())
        at = manager->course()->transform().inverseTransformPoint(truck);
    char text[96];
    std::snprintf(text, sizeof text, "%.1f s in, truck at %.1f, %.1f, %.1f in the course's frame", watched_, at.x, at.y, at.z);
    return text;
}
