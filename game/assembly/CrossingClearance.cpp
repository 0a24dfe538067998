#include "assembly/CrossingClearance.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

#include "assembly/LevelGenerator.h"
#include "assembly/Track.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"

namespace {

using engine::Vec3;

// Where the way turns by more than this, the piece has a pad.
constexpr float kCornerDegrees = 30.0f;

// The ground a road covers, in world coordinates: its way's stretches with their half width, and square
// pads at its corners (the pieces stand square to the world, so the pads do too).
struct Footprint {
    std::vector<Vec3> way;
    std::vector<Vec3> pads;
    float halfWidth = 0.0f;
    float halfPad = 0.0f;

    // How far `p` lies outside it, in the horizontal; zero or less on it.
    float outside(const Vec3& p) const {
        float best = 1e9f;
        const Vec3 q(p.x, 0.0f, p.z);
        for (size_t i = 0; i + 1 < way.size(); ++i) {
            const Vec3 a(way[i].x, 0.0f, way[i].z), ab = Vec3(way[i + 1].x, 0.0f, way[i + 1].z) - a;
            const float length2 = glm::dot(ab, ab);
            const float t = length2 > 0.0f ? std::clamp(glm::dot(q - a, ab) / length2, 0.0f, 1.0f) : 0.0f;
            best = std::min(best, glm::distance(q, a + ab * t) - halfWidth);
        }
        for (const Vec3& pad : pads)
            best = std::min(best, std::max(std::abs(p.x - pad.x), std::abs(p.z - pad.z)) - halfPad);
        return best;
    }
};

bool turns(const Vec3& before, const Vec3& at, const Vec3& after) {
    Vec3 in = at - before, out = after - at;
    in.y = out.y = 0.0f;
    if (glm::length(in) < 0.1f || glm::length(out) < 0.1f) return false;
    const float c = glm::dot(glm::normalize(in), glm::normalize(out));
    return c < std::cos(glm::radians(kCornerDegrees));
}

Footprint footprintOf(const engine::GameObject& copy) {
    Footprint f;
    const Track* track = copy.getComponent<Track>();
    if (!track) return f;
    for (const Vec3& point : track->guide) f.way.push_back(copy.transform().transformPoint(point));
    if (track->endpoint) f.way.push_back(track->endpoint->transform().position());
    f.halfWidth = track->roadWidth / 2;
    f.halfPad = track->padSize / 2;
    if (f.way.empty()) return f;
    f.pads.push_back(f.way.front());
    for (size_t i = 1; i + 1 < f.way.size(); ++i)
        if (turns(f.way[i - 1], f.way[i], f.way[i + 1])) f.pads.push_back(f.way[i]);
    f.pads.push_back(f.way.back());
    return f;
}

// Whether any drawn point of `object` and its children comes within `clearance` of a footprint.
bool touches(const engine::GameObject& object, const std::vector<const Footprint*>& others, float clearance) {
    for (const auto* renderer : object.getComponentsInChildren<engine::MeshRenderer>()) {
        if (!renderer->mesh()) continue;
        const engine::Transform& frame = renderer->transform();
        for (const Vec3& local : renderer->mesh()->positions) {
            const Vec3 p = frame.transformPoint(local);
            for (const Footprint* other : others)
                if (other->outside(p) < clearance) return true;
        }
    }
    return false;
}

bool named(const engine::GameObject& object, std::string_view prefix) {
    return std::string_view(object.name()).substr(0, prefix.size()) == prefix;
}

}  // namespace

ClearedDressing clearCrossedDressing(engine::World& world, const LevelGenerator& generator) {
    std::vector<const engine::GameObject*> copies;
    std::vector<Footprint> footprints;
    for (const auto& made : generator.madePieces())
        if (made.copy) {
            copies.push_back(made.copy.get());
            footprints.push_back(footprintOf(*made.copy));
        }
    // The start pad, where the truck sets off and comes back to after a crash.
    Footprint start;
    if (const engine::GameObject* pad = generator.madeStpoint(); pad && !footprints.empty()) {
        start.pads.push_back(pad->transform().position());
        start.halfPad = footprints.front().halfPad;
    }

    ClearedDressing cleared;
    std::vector<engine::GameObject*> doomed;
    for (size_t i = 0; i < copies.size(); ++i) {
        std::vector<const Footprint*> others{&start};
        for (size_t j = 0; j < copies.size(); ++j)
            if (j != i) others.push_back(&footprints[j]);
        for (engine::GameObject* child : copies[i]->children()) {
            if (named(*child, kPieceHazardName) && touches(*child, others, kHazardClearance)) {
                doomed.push_back(child);
                ++cleared.hazards;
            } else if (named(*child, kPieceKerbName) && touches(*child, others, kKerbClearance)) {
                doomed.push_back(child);
                ++cleared.kerbs;
            }
        }
    }
    for (engine::GameObject* object : doomed) {
        // Out of the way at once: the course is being set up, and the end of the frame is later.
        object->setActive(false);
        world.destroy(*object);
    }
    return cleared;
}
