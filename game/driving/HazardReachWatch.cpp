#include "driving/HazardReachWatch.h"

#include <algorithm>
#include <limits>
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

// How far along the way (flat) the point nearest to `at` lies.
float alongWay(const std::vector<vehicle::GuidePoint>& path, const engine::Vec3& at) {
    float nearest = std::numeric_limits<float>::max(), walked = 0.0f, best = 0.0f;
    const engine::Vec3 flat(at.x, 0.0f, at.z);
    for (size_t i = 0; i + 1 < path.size(); ++i) {
        engine::Vec3 a = path[i].position, b = path[i + 1].position;
        a.y = b.y = 0.0f;
        const engine::Vec3 ab = b - a;
        const float length = glm::length(ab);
        if (length < 1e-2f) continue;
        const float t = glm::clamp(glm::dot(flat - a, ab) / (length * length), 0.0f, 1.0f);
        const float distance = glm::length(a + ab * t - flat);
        if (distance < nearest) {
            nearest = distance;
            best = walked + t * length;
        }
        walked += length;
    }
    return best;
}

bool isCourseHazard(const obstacles& o) { return !o.isLoadedObs && !o.getComponent<WaterSplash>(); }

}  // namespace

std::vector<obstacles*> courseHazards(engine::World& world) {
    const std::vector<vehicle::GuidePoint> path = currentGuidePath(world);
    std::vector<std::pair<float, obstacles*>> met;
    for (obstacles* o : world.findObjectsOfType<obstacles>())
        if (isCourseHazard(*o)) met.emplace_back(alongWay(path, o->transform().position()), o);
    std::stable_sort(met.begin(), met.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<obstacles*> hazards;
    for (const auto& [along, o] : met) hazards.push_back(o);
    return hazards;
}

HazardReachWatch::Reach HazardReachWatch::measure() const {
    Reach deepest;
    std::vector<engine::Collider*> parts;
    for (engine::Collider* c : gameObject().getComponentsInChildren<engine::Collider>())
        if (!c->isTrigger() && c->isActiveAndEnabled()) parts.push_back(c);
    for (obstacles* hazard : gameObject().world().findObjectsOfType<obstacles>()) {
        if (!isCourseHazard(*hazard)) continue;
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
