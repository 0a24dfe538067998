#include "driving/CourseGuidePath.h"

#include "driving/CourseGuide.h"
#include "driving/FinishLine.h"
#include "driving/LevelGenerator.h"
#include "driving/Track.h"
#include "engine/GameObject.h"
#include "engine/World.h"

namespace {
constexpr float kFinishApproachSpeed = 8.0f;

std::vector<vehicle::GuidePoint> assembledPath(engine::World& world) {
    std::vector<vehicle::GuidePoint> path;
    auto* generator = world.findObjectOfType<LevelGenerator>();
    if (!generator) return path;
    for (const auto& made : generator->madePieces()) {
        if (!made.copy) continue;
        const Track* track = made.copy->getComponent<Track>();
        if (!track) continue;
        for (size_t i = 0; i < track->guide.size(); ++i)
            path.push_back({made.copy->transform().transformPoint(track->guide[i]), track->guideSpeeds[i]});
        if (track->endpoint) path.push_back({track->endpoint->transform().position(), kFinishApproachSpeed});
    }
    if (engine::GameObject* finish = generator->madeFinishLine())
        path.push_back({finish->transform().position(), kFinishApproachSpeed});
    return path;
}
}  // namespace

std::vector<vehicle::GuidePoint> currentGuidePath(engine::World& world) {
    if (auto* guide = world.findObjectOfType<CourseGuide>(); guide && !guide->path.empty()) return guide->path;
    std::vector<vehicle::GuidePoint> path = assembledPath(world);
    if (!path.empty()) return path;
    // A course without a guide of its own: straight at its finish line.
    if (auto* finish = world.findObjectOfType<FinishLine>()) path.push_back({finish->transform().position(), 10.0f});
    return path;
}
