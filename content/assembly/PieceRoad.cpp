#include "assembly/PieceRoad.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "MeshKit.h"
#include "assembly/CrossingClearance.h"
#include "courses/CourseFrame.h"
#include "driving/Kerb.h"
#include "driving/obstacles.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"

namespace content {

namespace {

using engine::Vec3;

using namespace piece_colour;

// A run of kerb: short enough that one cut away at a crossing leaves little of the edge bare.
constexpr float kKerbRun = 8.0f;
// The guard rails: how high over the road, how thick, and how far they run past a corner's pad and past
// a kicker's lip.
constexpr float kRailHeight = 0.9f;
constexpr float kRailWidth = 0.28f;
constexpr float kRailAfterCorner = 24.0f;
constexpr float kRailAfterLanding = 20.0f;
constexpr float kRailBeforeClimb = 10.0f;
// How long the slope at a rail's start is.
constexpr float kRailTaper = 3.0f;
// A deck stands on a slab this thick, on pillars at both edges this far apart, down to the sea bed.
constexpr float kDeckSlab = 1.1f;
constexpr float kPillarSpacing = 7.0f;
constexpr float kPillarSide = 1.0f;
// Lower than this a deck is a solid embankment like the ramps that climb to it.
constexpr float kLowestOnPillars = 2.5f;

float headingOf(const Vec3& direction) { return glm::degrees(std::atan2(direction.x, direction.z)); }

// Chevrons on a pad pointing the way on along `way`, so a driver coming onto it sees where the road
// leaves before the road itself is in view.
void chevrons(MeshKit& kit, const Vec3& centre, const Vec3& way) {
    const Vec3 side(way.z, 0, -way.x);
    constexpr float kArm = 2.6f;
    const float half = kArm / 2 * std::sqrt(0.5f);
    for (int k = -1; k <= 1; ++k) {
        const Vec3 tip = centre + way * (k * 3.0f + 1.5f) + Vec3(0, kAsphaltTop + 0.01f, 0);
        for (float edge : {-1.0f, 1.0f}) {
            const Vec3 arm = glm::normalize(-way + side * edge);
            kit.box(tip + arm * half, {0.55f, 0.01f, kArm}, kChevron, {0, headingOf(arm), 0});
        }
    }
}

// One leg's frame: where a point `along` it and `aside` of its middle lies, at height `y`.
struct Leg {
    Vec3 start, way;
    float length, heading;
    Vec3 at(float along, float y, float aside = 0.0f) const {
        return start + way * along + Vec3(way.z, 0, -way.x) * aside + Vec3(0, y, 0);
    }
};

Leg legOf(const PieceLayout& layout, size_t i) {
    const Vec3 a = layout.path[i], b = layout.path[i + 1];
    return {a, glm::normalize(b - a), glm::length(b - a), headingOf(b - a)};
}

// The pitch (degrees, for MeshKit's Euler angles) that tilts a part's +z up a slope rising `rise` over
// `run`.
float pitchOf(float rise, float run) { return -glm::degrees(std::atan2(rise, run)); }

// The concrete under a stretch of road from `from` to `to` along a leg, `top` metres under the surface
// at either end: down to the sea bed, or a slab on pillars under a high deck.
void sculptBody(MeshKit& kit, const Leg& leg, const RoadSpan& span, float from, float to, float lift) {
    const float h0 = span.heightAt(from), h1 = span.heightAt(to), low = std::min(h0, h1);
    const float length = to - from, middle = (from + to) / 2;
    if (h0 == h1 && low >= kLowestOnPillars) {
        kit.box(leg.at(middle, low + lift - kDeckSlab / 2), {kRoadBodyWidth, kDeckSlab, length}, kConcrete,
                {0, leg.heading, 0});
        const int pillars = std::max(1, static_cast<int>(std::round(length / kPillarSpacing)));
        const float bottom = low - kDeckSlab;
        for (int k = 0; k < pillars; ++k) {
            const float along = from + length * (static_cast<float>(k) + 0.5f) / static_cast<float>(pillars);
            for (float side : {-1.0f, 1.0f})
                kit.box(leg.at(along, (bottom + kSeaBed) / 2, side * (kRoadBodyWidth / 2 - kPillarSide / 2 - 0.2f)),
                        {kPillarSide, bottom - kSeaBed, kPillarSide}, kPillar, {0, leg.heading, 0});
        }
        return;
    }
    kit.box(leg.at(middle, (low + lift + kSeaBed) / 2), {kRoadBodyWidth, low + lift - kSeaBed, length}, kConcrete,
            {0, leg.heading, 0});
    if (h0 != h1) {
        // A wedge's top rises toward its +z: turned round where the road falls.
        const float heading = h1 > h0 ? leg.heading : leg.heading + 180.0f;
        kit.wedge(leg.at(middle, low + lift + std::abs(h1 - h0) / 2), {kRoadBodyWidth, std::abs(h1 - h0), length},
                  kConcrete, {0, heading, 0});
    }
}

// A thin layer on the road's top from `from` to `to`, `width` across, following its slope.
void sculptLayer(MeshKit& kit, const Leg& leg, const RoadSpan& span, float from, float to, float width, float above,
                 const Vec3& colour) {
    const float h0 = span.heightAt(from), h1 = span.heightAt(to);
    const float run = to - from;
    kit.box(leg.at((from + to) / 2, (h0 + h1) / 2 + above / 2), {width, above, std::hypot(run, h1 - h0)}, colour,
            {pitchOf(h1 - h0, run), leg.heading, 0});
}

// A guard rail's reach past a corner, past a kicker's lip, and round every rise: from a little before its
// climb (a truck lining up for it at the edge meets a rail, not the ramp's side) to past its way down or
// its landing (where it comes down fast or a little askew).
bool guarded(int leg, float from, float to, const RoadSpan& span, const PieceDressing& dressing) {
    if (leg > 0 && from < kPadSize / 2 + kRailAfterCorner) return true;
    if (span.startHeight > 0.0f || span.endHeight > 0.0f) return true;
    const bool nearKicker = std::any_of(dressing.jumps.begin(), dressing.jumps.end(), [&](const PieceFeature& jump) {
        return jump.leg == leg && from < jump.along + jump.length + kRailAfterLanding && to > jump.along;
    });
    const bool nearRise = std::any_of(dressing.rises.begin(), dressing.rises.end(), [&](const PieceRise& rise) {
        return rise.leg == leg && from < rise.end() + kRailAfterLanding && to > rise.along - kRailBeforeClimb;
    });
    return nearKicker || nearRise;
}

// A guard rail along each edge of a run, standing on the outer half of the kerb: drawn with the run (in
// its frame), and a body of its own for the physics, since the kerbs under it stay out of it (they would
// jolt the wheels). Where a railed stretch begins, the rail rises out of the kerb over its first metres,
// so a truck at the edge rides up its slope and back onto the road rather than meeting its end head on.
void addGuardRails(engine::World& world, engine::GameObject& run, MeshKit& kit, float length, bool begins) {
    const float aside = kRoadBodyWidth / 2 - kRailWidth / 2 - 0.02f;
    const float taper = begins ? std::min(kRailTaper, length / 2) : 0.0f;
    const float straight = length - taper;
    for (float edge : {-1.0f, 1.0f}) {
        const Vec3 centre(edge * aside, kRailHeight / 2, taper / 2);
        kit.box(centre, {kRailWidth, kRailHeight, straight}, kConcrete);
        int stripe = 0;
        for (float s = -length / 2 + taper; s + 0.01f < length / 2; s += 2, ++stripe)
            kit.box({edge * aside, kRailHeight + 0.05f, s + std::min(1.0f, (length / 2 - s) / 2)},
                    {kRailWidth + 0.04f, 0.1f, std::min(2.0f, length / 2 - s)}, stripe % 2 ? kKerbRed : kKerbWhite);
        engine::GameObject& rail = world.createObject("Rail", &run);
        rail.setTag(kGroundTag);
        rail.transform().setLocalPosition(centre);
        rail.addComponent<engine::BoxCollider>().setSize({kRailWidth, kRailHeight, straight});
        if (taper <= 0.0f) continue;
        const Vec3 slope(edge * aside, kRailHeight / 2, -length / 2 + taper / 2);
        kit.wedge(slope, {kRailWidth, kRailHeight, taper}, kKerbRed);
        engine::GameObject& start = world.createObject("Rail", &run);
        start.setTag(kGroundTag);
        start.transform().setLocalPosition(slope);
        const engine::Mesh shape = engine::Mesh::wedge({kRailWidth, kRailHeight, taper});
        auto& collider = start.addComponent<engine::MeshCollider>();
        collider.setMesh(shape.positions, shape.indices);
        collider.setConvex(true);
    }
}

}  // namespace

RoadProfiles roadProfiles(const PieceLayout& layout, const PieceDressing& dressing) {
    RoadProfiles profiles;
    for (size_t i = 0; i + 1 < layout.path.size(); ++i) profiles.push_back(roadProfile(layout, dressing, static_cast<int>(i)));
    return profiles;
}

void sculptRoad(MeshKit& look, MeshKit& solid, const PieceLayout& layout, const RoadProfiles& profiles) {
    const float pad = kPadSize / 2;
    for (size_t i = 0; i + 1 < layout.path.size(); ++i) {
        const Leg leg = legOf(layout, i);
        for (const RoadSpan& span : profiles[i]) {
            if (span.water) continue;
            sculptBody(look, leg, span, span.from, span.to, 0.0f);
            sculptBody(solid, leg, span, span.from, span.to, kAsphaltTop);
            // The asphalt runs from pad to pad: laid under a pad too, the two surfaces would flicker from afar.
            const float from = std::max(span.from, pad), to = std::min(span.to, leg.length - pad);
            if (to > from) sculptLayer(look, leg, span, from, to, kRoadWidth, kAsphaltTop, kAsphalt);
        }
        // Every pad but the last (whose way on is the next piece's) shows where the road leaves it.
        chevrons(look, leg.start, leg.way);
    }
    for (const Vec3& corner : layout.path) {
        look.box(corner + Vec3(0, kAsphaltTop / 2 + 0.002f, 0), {kPadSize, kAsphaltTop, kPadSize}, kPad);
        look.box(corner + Vec3(0, kSeaBed / 2, 0), {kPadSize, -kSeaBed, kPadSize}, kConcrete);
        solid.box({corner.x, (kAsphaltTop + kSeaBed) / 2, corner.z}, {kPadSize, kAsphaltTop - kSeaBed, kPadSize}, kConcrete);
    }
}

void addKerbs(engine::World& world, engine::GameObject& piece, const PieceLayout& layout, const RoadProfiles& profiles,
              const PieceDressing& dressing) {
    int number = 1;
    const float pad = kPadSize / 2;
    for (size_t i = 0; i + 1 < layout.path.size(); ++i) {
        const Leg leg = legOf(layout, i);
        int stripe = 0;
        // Whether the run before on this leg had rails, so a railed stretch's first run begins them.
        bool railed = false;
        for (const RoadSpan& span : profiles[i]) {
            if (span.water) {
                railed = false;
                continue;
            }
            const float spanEnd = std::min(span.to, leg.length - pad);
            for (float from = std::max(span.from, pad); from + 2 <= spanEnd; from += kKerbRun) {
                const float to = std::min(from + kKerbRun, spanEnd);
                const float h0 = span.heightAt(from), h1 = span.heightAt(to);
                const float length = std::hypot(to - from, h1 - h0);
                // The run's own frame: along its stretch (and up its slope) on z, across it on x.
                MeshKit kit;
                for (float s = 0; s + 2 <= length + 0.01f; s += 2, ++stripe)
                    for (float edge : {-1.0f, 1.0f})
                        kit.box({edge * (kRoadWidth + kPieceKerbWidth) / 2, 0.06f, s + 1 - length / 2},
                                {kPieceKerbWidth, 0.12f, 2}, stripe % 2 ? kKerbRed : kKerbWhite);
                if (length > 4)
                    kit.box({0, kAsphaltTop + 0.005f, 3.5f - length / 2}, {0.25f, 0.01f, 3}, kLine);
                if (kit.empty()) continue;
                engine::GameObject& run = world.createObject(kPieceKerbName + std::to_string(number++), &piece);
                run.transform().setLocalPosition(leg.at((from + to) / 2, (h0 + h1) / 2));
                run.transform().setLocalEulerAngles({pitchOf(h1 - h0, to - from), leg.heading, 0});
                const bool rails = guarded(static_cast<int>(i), from, to, span, dressing);
                if (rails) addGuardRails(world, run, kit, length, !railed);
                railed = rails;
                auto& kerb = run.addComponent<Kerb>();
                kerb.length = length;
                kerb.innerHalfWidth = kRoadWidth / 2;
                kerb.outerHalfWidth = kRoadBodyWidth / 2;
                auto& renderer = run.addComponent<engine::MeshRenderer>(kit.share(), vertexColourMaterial());
                // A hand high, or a knee high where it has rails: its shadow would hardly show, and it would
                // cost a draw in the shadow pass.
                renderer.castShadows = false;
            }
        }
    }
}

}  // namespace content
