#include "driving/CourseGuidePath.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "driving/CourseGuide.h"
#include "driving/FinishLine.h"
#include "assembly/LevelGenerator.h"
#include "assembly/Track.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace {
constexpr float kFinishApproachSpeed = 8.0f;
// Where the way turns by more than this (a junction pad between two pieces), the truck comes in at the
// corner speed, from this far before the turn.
constexpr float kSharpTurnDegrees = 35.0f;
constexpr float kTurnSpeed = 6.0f;
constexpr float kSlowingDistance = 14.0f;

// A junction between pieces turns the way without the pieces' own slowing for it.
void slowIntoTurns(std::vector<vehicle::GuidePoint>& path) {
    std::vector<vehicle::GuidePoint> slowed;
    for (size_t i = 0; i < path.size(); ++i) {
        if (i > 0 && i + 1 < path.size()) {
            engine::Vec3 in = path[i].position - path[i - 1].position, out = path[i + 1].position - path[i].position;
            in.y = out.y = 0.0f;
            const float inLength = glm::length(in), outLength = glm::length(out);
            if (inLength > 0.5f && outLength > 0.5f) {
                const float turn = glm::degrees(std::acos(std::clamp(glm::dot(in, out) / (inLength * outLength), -1.0f, 1.0f)));
                if (turn > kSharpTurnDegrees && slowed.back().speed > kTurnSpeed) {
                    if (inLength > kSlowingDistance + 1.0f)
                        slowed.push_back({path[i].position - in / inLength * kSlowingDistance, kTurnSpeed});
                    else
                        slowed.back().speed = kTurnSpeed;
                }
            }
        }
        slowed.push_back(path[i]);
    }
    path = std::move(slowed);
}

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
    slowIntoTurns(path);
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

std::optional<WayPlace> nearestOnWay(const std::vector<vehicle::GuidePoint>& path, const engine::Vec3& at) {
    std::optional<WayPlace> best;
    float nearest = std::numeric_limits<float>::max(), walked = 0.0f;
    const engine::Vec3 flat(at.x, 0.0f, at.z);
    for (size_t i = 0; i + 1 < path.size(); ++i) {
        engine::Vec3 a = path[i].position, b = path[i + 1].position;
        a.y = b.y = 0.0f;
        const engine::Vec3 ab = b - a;
        const float length = glm::length(ab);
        if (length < 1e-2f) continue;
        const float t = std::clamp(glm::dot(flat - a, ab) / (length * length), 0.0f, 1.0f);
        const float distance = glm::length(a + ab * t - flat);
        if (distance < nearest) {
            nearest = distance;
            best = WayPlace{a + ab * t, ab / length, walked + t * length};
            best->point.y = glm::mix(path[i].position.y, path[i + 1].position.y, t);
        }
        walked += length;
    }
    return best;
}
