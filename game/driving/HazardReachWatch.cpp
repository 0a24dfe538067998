/*
 * Orders the course's hazards along the guide path and measures how far their colliders overlap
 * the truck's. Each late update takes a fresh measurement and keeps it only if it beats the stored
 * one, so the stored reach never shrinks.
 */
#include "driving/HazardReachWatch.h"

#include <algorithm>
#include <optional>

#include "driving/CourseGuidePath.h"
#include "driving/WaterSplash.h"
#include "driving/obstacles.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

namespace {

// Shared by the numbering and the measuring, so both cover the same obstacles.
bool isCourseHazard(const obstacles& o) { return !o.isLoadedObs && !o.getComponent<WaterSplash>(); }

}  // namespace

std::vector<obstacles*> courseHazards(engine::World& world) {
    const std::vector<vehicle::GuidePoint> path = currentGuidePath(world);
    std::vector<std::pair<float, obstacles*>> met;
    for (obstacles* o : world.findObjectsOfType<obstacles>())
        if (isCourseHazard(*o)) {
            const auto place = nearestOnWay(path, o->transform().position());
            // Without a place on the way a hazard counts as 0 m along and sorts to the front.
            met.emplace_back(place ? place->along : 0.0f, o);
        }
    // Stable, so hazards equally far along keep the order they were found in: 40, 12, 40 becomes
    // 12, then the two 40s as found.
    std::stable_sort(met.begin(), met.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<obstacles*> hazards;
    for (const auto& [along, o] : met) hazards.push_back(o);
    return hazards;
}

HazardReachWatch::Reach HazardReachWatch::measure() const {
    Reach deepest;
    std::vector<engine::Collider*> parts;
    // Gathered anew on each call, so a collider switched off since the last frame no longer
    // counts.
    for (engine::Collider* c : gameObject().getComponentsInChildren<engine::Collider>())
        if (!c->isTrigger() && c->isActiveAndEnabled()) parts.push_back(c);
    for (obstacles* hazard : gameObject().world().findObjectsOfType<obstacles>()) {
        if (!isCourseHazard(*hazard)) continue;
        // Only colliders on the hazard's own object are tested, while the truck's include those of
        // its children.
        for (engine::Collider* shape : hazard->gameObject().getComponents<engine::Collider>())
            for (engine::Collider* part : parts) {
                const float depth = engine::Physics::overlapDepth(*shape, *part);
                if (depth > deepest.depth)
                    deepest = {depth, engine::Time::frameCount(), hazard->gameObject().name(), part->gameObject().name()};
            }
    }
    return deepest;
}

void HazardReachWatch::lateUpdate() {
    const Reach now = measure();
    if (now.depth > deepest_.depth) deepest_ = now;
}
