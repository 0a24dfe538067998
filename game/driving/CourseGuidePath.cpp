/*
 * Builds the list of guide points through the level and answers where on it a position lies. The
 * path comes from the first source that has one: a course's own guide, the assembled pieces, or
 * the finish line alone. measureWay() then adds the running distance to each point, and
 * nearestOnWay() uses those distances to search just a window of the way.
 */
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
                // A point's speed holds from it to the next, so slowing for a turn means changing
                // the stretch before it. A stretch that is already at the corner speed or below is
                // left alone.
                if (turn > kSharpTurnDegrees && slowed.back().speed > kTurnSpeed) {
                    // With 40 m before the turn, a new point goes in 26 m along and the first part
                    // keeps its speed. With 10 m there is no room for one, so the whole stretch
                    // takes the corner speed. The extra metre keeps the new point from landing on
                    // the previous one.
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

// Joins the pieces in the order the generator lists them, so that order has to be the driving
// order. Each track needs a speed for every guide point, as the two lists are read by the same
// index.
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

// The result can be empty, or a single point when just a finish line is known. Neither has a
// stretch, so nearestOnWay() finds no place on them.
std::vector<vehicle::GuidePoint> currentGuidePath(engine::World& world) {
    if (auto* guide = world.findObjectOfType<CourseGuide>(); guide && !guide->path.empty()) return guide->path;
    std::vector<vehicle::GuidePoint> path = assembledPath(world);
    if (!path.empty()) return path;
    // A course without a guide of its own: straight at its finish line.
    if (auto* finish = world.findObjectOfType<FinishLine>()) path.push_back({finish->transform().position(), 10.0f});
    return path;
}

MeasuredWay measureWay(const std::vector<vehicle::GuidePoint>& path) {
    MeasuredWay way;
    way.points.reserve(path.size());
    way.along.reserve(path.size());
    float walked = 0.0f;
    for (const auto& point : path) {
        // A point that repeats the one before adds nothing, so the distances never fall, which the
        // binary search in nearestOnWay() needs. Points 3 m and then 4 m apart give 0, 3 and 7.
        if (!way.points.empty()) walked += glm::distance(point.position, way.points.back());
        way.points.push_back(point.position);
        way.along.push_back(walked);
    }
    return way;
}

std::optional<WayPlace> nearestOnWay(const MeasuredWay& way, const engine::Vec3& at, WayDistance measure, float from,
                                     float to) {
    std::optional<WayPlace> best;
    const bool flat = measure == WayDistance::Flat;
    const engine::Vec3 seen = flat ? engine::Vec3(at.x, 0.0f, at.z) : at;
    // The first stretch that ends at `from` or later.
    const size_t first = static_cast<size_t>(std::lower_bound(way.along.begin(), way.along.end(), from) - way.along.begin());
    // The window may open inside the stretch before the point found, so the search steps back one.
    // With points at 0, 10 and 30 m and `from` at 12, it starts on the stretch from 10 to 30.
    for (size_t i = first > 0 ? first - 1 : 0; i + 1 < way.points.size(); ++i) {
        const float start = way.along[i], length = way.along[i + 1] - start;
        if (start > to) break;
        engine::Vec3 a = way.points[i], b = way.points[i + 1];
        if (flat) a.y = b.y = 0.0f;
        const engine::Vec3 ab = b - a;
        const float span2 = glm::dot(ab, ab);
        const engine::Vec3 level(ab.x, 0.0f, ab.z);
        // A stretch without length would divide by zero below; seen flat, a vertical one has none
        // either.
        if (span2 < 1e-4f || length <= 0.0f) continue;
        // A long stretch that reaches past the window counts only up to its edge.
        const float lowest = std::clamp((from - start) / length, 0.0f, 1.0f);
        const float highest = std::clamp((to - start) / length, 0.0f, 1.0f);
        const float t = std::clamp(glm::dot(seen - a, ab) / span2, lowest, highest);
        const float distance = glm::length(a + ab * t - seen);
        // On a tie the earlier place along the way stays.
        if (best && distance >= best->distance) continue;
        const float levelLength = glm::length(level);
        // The place is mixed from the unflattened points, so it keeps the way's height even when
        // measured flat. A stretch too steep to have a level direction borrows that of the best
        // place so far.
        best = WayPlace{glm::mix(way.points[i], way.points[i + 1], t),
                        levelLength > 1e-3f ? level / levelLength : (best ? best->forward : engine::Vec3(0, 0, 1)),
                        start + t * length, distance};
    }
    return best;
}

// Measures the whole path again on each call; a caller that asks every frame should keep a
// MeasuredWay and use the other overload.
std::optional<WayPlace> nearestOnWay(const std::vector<vehicle::GuidePoint>& path, const engine::Vec3& at) {
    return nearestOnWay(measureWay(path), at, WayDistance::Flat);
}
