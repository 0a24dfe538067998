/*
 * Removes hazards that stand too near a road other than their own. It gathers the piece copies and
 * the start and finish positions, then tests each hazard that hangs directly under a copy against
 * them. Distances are measured from above, so a road passing over or under a hazard counts as
 * crossing it.
 */
#include "driving/CrossingClearance.h"

#include <algorithm>
#include <vector>

#include "driving/LevelGenerator.h"
#include "driving/Track.h"
#include "driving/obstacles.h"
#include "engine/GameObject.h"
#include "engine/World.h"

namespace {

float distanceToSegment(const engine::Vec3& p, engine::Vec3 a, engine::Vec3 b) {
    a.y = b.y = 0.0f;
    const engine::Vec3 q(p.x, 0.0f, p.z);
    const engine::Vec3 ab = b - a;
    const float lengthSquared = glm::dot(ab, ab);
    // Two equal ends make a segment without length; t is then 0 and the distance is that to the
    // point itself.
    const float t = lengthSquared > 0.0f ? std::clamp(glm::dot(q - a, ab) / lengthSquared, 0.0f, 1.0f) : 0.0f;
    return glm::distance(q, a + ab * t);
}

// A piece copy's way in world coordinates, entry to exit.
std::vector<engine::Vec3> wayOf(const engine::GameObject& copy) {
    std::vector<engine::Vec3> way;
    const Track* track = copy.getComponent<Track>();
    if (!track) return way;
    for (const engine::Vec3& point : track->guide) way.push_back(copy.transform().transformPoint(point));
    if (track->endpoint) way.push_back(track->endpoint->transform().position());
    return way;
}

bool nearWay(const engine::Vec3& p, const std::vector<engine::Vec3>& way) {
    for (size_t i = 0; i + 1 < way.size(); ++i)
        if (distanceToSegment(p, way[i], way[i + 1]) < kCrossingClearance) return true;
    // A way of one point has no segment for the loop, so it is tested as a segment from the point
    // to itself. The start and finish marks are passed in this way.
    return way.size() == 1 && distanceToSegment(p, way[0], way[0]) < kCrossingClearance;
}

}  // namespace

int clearCrossedHazards(engine::World& world, const LevelGenerator& generator) {
    std::vector<const engine::GameObject*> copies;
    for (const auto& made : generator.madePieces())
        if (made.copy) copies.push_back(made.copy.get());
    std::vector<engine::Vec3> marks;
    if (engine::GameObject* finish = generator.madeFinishLine()) marks.push_back(finish->transform().position());
    if (engine::GameObject* start = generator.madeStpoint()) marks.push_back(start->transform().position());

    int cleared = 0;
    for (obstacles* hazard : world.findObjectsOfType<obstacles>()) {
        engine::GameObject& object = hazard->gameObject();
        const engine::Transform* parent = object.transform().parent();
        if (!parent) continue;
        const auto own = std::find(copies.begin(), copies.end(), &parent->gameObject());
        // A hazard whose parent is not a piece copy belongs to no assembled road and stays.
        if (own == copies.end()) continue;
        const engine::Vec3 at = object.transform().position();
        bool crossed = std::any_of(marks.begin(), marks.end(), [&](const engine::Vec3& m) { return nearWay(at, {m}); });
        // The hazard's own piece is left out, since a hazard placed on that road would nearly
        // always be within the clearance of it.
        for (const engine::GameObject* other : copies)
            crossed = crossed || (other != *own && nearWay(at, wayOf(*other)));
        if (!crossed) continue;
        world.destroy(object);
        ++cleared;
    }
    return cleared;
}
