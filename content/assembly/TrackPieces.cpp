#include "assembly/TrackPieces.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "MeshKit.h"
#include "courses/CourseBuilder.h"
#include "courses/CourseFrame.h"
#include "courses/CoursePalette.h"
#include "courses/CourseScenery.h"
#include "assembly/CrossingClearance.h"
#include "driving/FinishLine.h"
#include "driving/GameManager.h"
#include "driving/Kerb.h"
#include "assembly/PieceDressing.h"
#include "assembly/Track.h"
#include "driving/obstacles.h"
#include "effects/GameEffects.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"

namespace content {

namespace {

using engine::Vec3;

const Vec3 kAsphalt{0.27f, 0.28f, 0.31f};
const Vec3 kPadColour{0.34f, 0.35f, 0.38f};
const Vec3 kLine{0.95f, 0.95f, 0.9f};
const Vec3 kConcrete{0.66f, 0.65f, 0.62f};
const Vec3 kKerbRed{0.86f, 0.16f, 0.14f};
const Vec3 kKerbWhite{0.96f, 0.96f, 0.96f};
const Vec3 kRampYellow{1.0f, 0.78f, 0.12f};
const Vec3 kRampStripe{0.12f, 0.12f, 0.14f};
const Vec3 kChevron{1.0f, 0.84f, 0.2f};

// Speeds the autopilot holds: on a stretch, on a stretch with a jump, and into a corner.
constexpr float kCruise = 12.0f;
constexpr float kJumpSpeed = 14.0f;
constexpr float kCorner = 6.0f;
// The asphalt is a thin layer on a concrete body that reaches down to the sea bed; the body's top is at
// y = 0, the asphalt's a little above it so the two never flicker.
constexpr float kRoadTop = 0.04f;
// The kerbs stand just outside the asphalt, on the body, which is this much wider to carry them.
constexpr float kKerbWidth = 0.6f;
constexpr float kBodyWidth = kRoadWidth + 2 * kKerbWidth;
// A run of kerb: short enough that one cut away at a crossing leaves little of the edge bare.
constexpr float kKerbRun = 8.0f;
// The guard rails: how high over the road, how thick, and how far they run past a corner's pad and past
// a jump's lip.
constexpr float kRailHeight = 0.9f;
constexpr float kRailWidth = 0.28f;
constexpr float kRailAfterCorner = 24.0f;
constexpr float kRailAfterLanding = 20.0f;

float headingOf(const Vec3& direction) { return glm::degrees(std::atan2(direction.x, direction.z)); }

// Chevrons on a pad pointing the way on along `way`, so a driver coming onto it sees where the road
// leaves before the road itself is in view.
void chevrons(MeshKit& kit, const Vec3& centre, const Vec3& way) {
    const Vec3 side(way.z, 0, -way.x);
    constexpr float kArm = 2.6f;
    const float half = kArm / 2 * std::sqrt(0.5f);
    for (int k = -1; k <= 1; ++k) {
        const Vec3 tip = centre + way * (k * 3.0f + 1.5f) + Vec3(0, kRoadTop + 0.01f, 0);
        for (float edge : {-1.0f, 1.0f}) {
            const Vec3 arm = glm::normalize(-way + side * edge);
            kit.box(tip + arm * half, {0.55f, 0.01f, kArm}, kChevron, {0, headingOf(arm), 0});
        }
    }
}

void sculptRoad(MeshKit& kit, const std::vector<Vec3>& path) {
    for (size_t i = 0; i + 1 < path.size(); ++i) {
        const Vec3 a = path[i], b = path[i + 1];
        const Vec3 d = glm::normalize(b - a);
        const float length = glm::length(b - a);
        const float heading = headingOf(d);
        // The asphalt runs from pad to pad: laid under a pad too, the two surfaces would flicker from afar.
        if (length > kPadSize)
            kit.box((a + b) * 0.5f + Vec3(0, kRoadTop / 2, 0), {kRoadWidth, kRoadTop, length - kPadSize}, kAsphalt,
                    {0, heading, 0});
        kit.box((a + b) * 0.5f + Vec3(0, kSeaBed / 2, 0), {kBodyWidth, -kSeaBed, length}, kConcrete, {0, heading, 0});
        // Every pad but the last (whose way on is the next piece's) shows where the road leaves it.
        chevrons(kit, a, d);
    }
    for (const Vec3& corner : path) {
        kit.box(corner + Vec3(0, kRoadTop / 2 + 0.002f, 0), {kPadSize, kRoadTop, kPadSize}, kPadColour);
        kit.box(corner + Vec3(0, kSeaBed / 2, 0), {kPadSize, -kSeaBed, kPadSize}, kConcrete);
    }
}

// Where a truck that drives right may still slide off the edge: out of a corner, where a heavy truck
// swings wide before it settles, and along a jump's landing, where it comes down a little askew. A
// leap's water is open on purpose, but the ramps here throw the truck along its own road.
bool guarded(int leg, float from, float to, const std::vector<PieceFeature>& jumps) {
    if (leg > 0 && from < kPadSize / 2 + kRailAfterCorner) return true;
    return std::any_of(jumps.begin(), jumps.end(), [&](const PieceFeature& jump) {
        return jump.leg == leg && from < jump.along + jump.length + kRailAfterLanding && to > jump.along;
    });
}

// A guard rail along each edge of a run, standing on the outer half of the kerb: drawn with the run (in
// its frame), and a box of its own for the physics, since the kerbs under it stay out of it (they would
// jolt the wheels).
void addGuardRails(engine::World& world, engine::GameObject& run, MeshKit& kit, float length) {
    const float aside = kBodyWidth / 2 - kRailWidth / 2 - 0.02f;
    for (float edge : {-1.0f, 1.0f}) {
        const Vec3 centre(edge * aside, kRailHeight / 2, 0);
        kit.box(centre, {kRailWidth, kRailHeight, length}, kConcrete);
        int stripe = 0;
        for (float s = -length / 2; s + 0.01f < length / 2; s += 2, ++stripe)
            kit.box({edge * aside, kRailHeight + 0.05f, s + 1}, {kRailWidth + 0.04f, 0.1f, 2},
                    stripe % 2 ? kKerbRed : kKerbWhite);
        engine::GameObject& rail = world.createObject("Rail", &run);
        rail.setTag(kGroundTag);
        rail.transform().setLocalPosition(centre);
        rail.addComponent<engine::BoxCollider>().setSize({kRailWidth, kRailHeight, length});
    }
}

// Red-and-white kerbs along both edges of every stretch, in short runs of their own, each with the
// centre dash between them and the guard rails where the stretch has them: where another piece's road
// crosses this one in a course, the runs on it are taken away (CrossingClearance.h), so neither a kerb,
// a dash nor a rail lies across the other road's lanes.
void addKerbs(engine::World& world, engine::GameObject& piece, const std::vector<Vec3>& path,
              const std::vector<PieceFeature>& jumps) {
    int number = 1;
    for (size_t i = 0; i + 1 < path.size(); ++i) {
        const Vec3 a = path[i], b = path[i + 1];
        const Vec3 d = glm::normalize(b - a);
        const float length = glm::length(b - a);
        int stripe = 0;
        for (float from = kPadSize / 2; from + 2 <= length - kPadSize / 2; from += kKerbRun) {
            const float to = std::min(from + kKerbRun, length - kPadSize / 2);
            // The run's own frame: along its stretch on z, across it on x.
            MeshKit kit;
            for (float s = from; s + 2 <= to + 0.01f; s += 2, ++stripe)
                for (float edge : {-1.0f, 1.0f})
                    kit.box({edge * (kRoadWidth + kKerbWidth) / 2, 0.06f, s + 1 - (from + to) / 2},
                            {kKerbWidth, 0.12f, 2}, stripe % 2 ? kKerbRed : kKerbWhite);
            if (from + 4 < length - kPadSize / 2)
                kit.box({0, kRoadTop + 0.005f, from + 3.5f - (from + to) / 2}, {0.25f, 0.01f, 3}, kLine);
            if (kit.empty()) continue;
            engine::GameObject& run = world.createObject(kPieceKerbName + std::to_string(number++), &piece);
            run.transform().setLocalPosition(a + d * ((from + to) / 2));
            run.transform().setLocalEulerAngles({0, headingOf(d), 0});
            if (guarded(static_cast<int>(i), from, to, jumps)) addGuardRails(world, run, kit, to - from);
            auto& kerb = run.addComponent<Kerb>();
            kerb.length = to - from;
            kerb.innerHalfWidth = kRoadWidth / 2;
            kerb.outerHalfWidth = kBodyWidth / 2;
            auto& renderer = run.addComponent<engine::MeshRenderer>(kit.share(), vertexColourMaterial());
            // A hand high, or a knee high where it has rails: its shadow would hardly show, and it would
            // cost a draw in the shadow pass.
            renderer.castShadows = false;
        }
    }
}

// The gantry a crusher runs in: a post beyond the road's edge at each side, up from the sea bed, and a
// steel beam over the top of its travel, so it never hangs in the air.
void sculptCrusherGantry(MeshKit& kit, const CourseObstacle& crusher) {
    const engine::Quat q = headingRotation(crusher.heading);
    const Vec3 right = headingRight(crusher.heading);
    const Vec3 foot(crusher.position.x, 0, crusher.position.z);
    const float top = crusher.position.y + crusher.motion.amount + crusher.size.y / 2 + 0.3f;
    const float reach = kBodyWidth / 2 + 0.3f;
    for (float side : {-1.0f, 1.0f})
        kit.box(foot + right * (side * reach) + Vec3(0, (top + kSeaBed) / 2, 0), {0.4f, top - kSeaBed, 0.4f}, q,
                palette::kSteel);
    kit.box(foot + Vec3(0, top + 0.2f, 0), {reach * 2 + 0.4f, 0.4f, 0.4f}, q, palette::kSteel);
}

// A hazard under a holder of its own, with what carries it (a hammer's frame, a crusher's gantry):
// the two go together when another piece's road comes too near in a course.
void addHazard(engine::World& world, engine::GameObject& piece, const PieceHazard& hazard, int number) {
    engine::GameObject& holder = world.createObject(kPieceHazardName + std::to_string(number), &piece);
    buildObstacle(world, holder, hazard.obstacle, number);
    MeshKit frame;
    if (hazard.obstacle.shape == CourseObstacle::Shape::Hammer) sculptHammerFrame(frame, hazard.obstacle);
    if (hazard.obstacle.motion.kind == CourseMotion::Kind::Bob) sculptCrusherGantry(frame, hazard.obstacle);
    if (frame.empty()) return;
    holder.addComponent<engine::MeshRenderer>(frame.share(), vertexColourMaterial());
    // Solid where it is drawn, and harmless like the rest of the course: what it carries ends a run,
    // not the frame (a load that lands on it has fallen, as on the road).
    holder.addComponent<engine::MeshCollider>().setMesh(frame.mesh().positions, frame.mesh().indices);
    holder.setTag(kGroundTag);
}

// A block from the sea bed up to the asphalt's top, `width` across and `length` along `heading`.
void solidBlock(MeshKit& solid, const Vec3& centre, float width, float length, float heading) {
    solid.box({centre.x, (kRoadTop + kSeaBed) / 2, centre.z}, {width, kRoadTop - kSeaBed, length}, kConcrete,
              {0, heading, 0});
}

// What the truck drives on: the road's stretches and pads as plain blocks, their tops level where a
// stretch runs onto a pad, without the kerbs and marks that would jolt the wheels. Triangles, not box
// colliders: the physics meets a ray with a triangle exactly, with a box only to within centimetres,
// and the truck's wheels are rays.
void addRoadCollider(engine::GameObject& road, const std::vector<Vec3>& path) {
    MeshKit solid;
    for (size_t i = 0; i + 1 < path.size(); ++i)
        solidBlock(solid, (path[i] + path[i + 1]) * 0.5f, kBodyWidth, glm::length(path[i + 1] - path[i]),
                   headingOf(path[i + 1] - path[i]));
    for (const Vec3& corner : path) solidBlock(solid, corner, kPadSize, kPadSize, 0);
    road.addComponent<engine::MeshCollider>().setMesh(solid.mesh().positions, solid.mesh().indices);
    // A load that falls onto the road has fallen.
    road.setTag(kGroundTag);
}

// A jump ramp on the road: a wedge rising toward the direction of travel, solid.
void addRamp(engine::World& world, engine::GameObject& piece, const std::vector<Vec3>& path, const PieceFeature& jump,
             int number) {
    const Vec3 a = path[jump.leg], b = path[jump.leg + 1];
    const Vec3 d = glm::normalize(b - a);
    const Vec3 size(kRoadWidth - 1.0f, jump.height, jump.length);
    engine::GameObject& ramp = world.createObject("Ramp " + std::to_string(number), &piece);
    ramp.setTag(kGroundTag);
    ramp.transform().setLocalPosition(a + d * (jump.along + jump.length / 2) + Vec3(0, jump.height / 2, 0));
    ramp.transform().setLocalEulerAngles({0, headingOf(d), 0});
    MeshKit kit;
    kit.wedge({0, 0, 0}, size, kRampYellow);
    // Chevrons on the slope show which way it throws the truck.
    for (int k = 0; k < 3; ++k) {
        const float z = -jump.length / 2 + jump.length * (0.25f + 0.25f * k);
        const float y = -jump.height / 2 + jump.height * (z / jump.length + 0.5f) + 0.02f;
        kit.box({0, y, z}, {size.x * 0.7f, 0.02f, 0.6f}, kRampStripe, {-glm::degrees(std::atan2(jump.height, jump.length)), 0, 0});
    }
    ramp.addComponent<engine::MeshRenderer>(kit.share(), vertexColourMaterial());
    const engine::Mesh shape = engine::Mesh::wedge(size);
    auto& collider = ramp.addComponent<engine::MeshCollider>();
    collider.setMesh(shape.positions, shape.indices);
    collider.setConvex(true);
}

// The autopilot's way: each stretch at cruise (or jump) speed, slowing past its moving hazards and
// before the corner at its end.
void guideAlong(Track& track, const PieceLayout& layout, const PieceDressing& dressing) {
    const auto& path = layout.path;
    for (size_t i = 0; i + 1 < path.size(); ++i) {
        const int leg = static_cast<int>(i);
        bool jumps = false;
        for (const PieceFeature& f : dressing.jumps) jumps = jumps || f.leg == leg;
        const float cruise = jumps ? kJumpSpeed : kCruise;
        const float length = glm::length(path[i + 1] - path[i]);
        const Vec3 d = glm::normalize(path[i + 1] - path[i]);
        // The stretches to pass slowly, in order along the leg, those that overlap made one.
        struct Slow {
            float from, to, speed;
        };
        std::vector<Slow> slow;
        for (const PieceHazard& hazard : dressing.hazards)
            if (hazard.leg == leg && hazard.moves())
                slow.push_back({std::max(1.0f, hazard.along - kHazardSlowBefore), hazard.along + kHazardSlowAfter,
                                hazard.passSpeed});
        std::sort(slow.begin(), slow.end(), [](const Slow& x, const Slow& y) { return x.from < y.from; });
        std::vector<Slow> merged;
        for (const Slow& s : slow)
            if (!merged.empty() && s.from <= merged.back().to) {
                merged.back().to = std::max(merged.back().to, s.to);
                merged.back().speed = std::min(merged.back().speed, s.speed);
            } else {
                merged.push_back(s);
            }
        track.guide.push_back(path[i]);
        track.guideSpeeds.push_back(cruise);
        for (const Slow& s : merged) {
            track.guide.push_back(path[i] + d * s.from);
            track.guideSpeeds.push_back(s.speed);
            track.guide.push_back(path[i] + d * s.to);
            track.guideSpeeds.push_back(cruise);
        }
        if (length > 30.0f) {
            track.guide.push_back(path[i] + d * (length - 18.0f));
            track.guideSpeeds.push_back(kCorner);
        }
    }
}

}  // namespace

engine::GameObject& buildPieceTemplate(engine::World& world, int index, int level) {
    const PieceLayout& layout = pieceLayout(index, level);
    const PieceDressing dressing = dressPiece(layout, level);
    engine::GameObject& piece = world.createTemplate(std::string(codeName(layout.code)));
    MeshKit road;
    sculptRoad(road, layout.path);
    engine::GameObject& roadObject = world.createObject("Road", &piece);
    roadObject.addComponent<engine::MeshRenderer>(road.share(), vertexColourMaterial());
    addRoadCollider(roadObject, layout.path);
    int number = 1;
    for (const PieceFeature& jump : dressing.jumps) addRamp(world, piece, layout.path, jump, number++);
    addKerbs(world, piece, layout.path, dressing.jumps);
    number = 1;
    for (const PieceHazard& hazard : dressing.hazards) addHazard(world, piece, hazard, number++);
    engine::GameObject& exit = world.createObject("Exit", &piece);
    exit.transform().setLocalPosition(layout.path.back());
    auto& track = piece.addComponent<Track>();
    track.startpoint = &piece;
    track.endpoint = &exit;
    track.val = layout.code;
    track.roadWidth = kBodyWidth;
    track.padSize = kPadSize;
    guideAlong(track, layout, dressing);
    return piece;
}

engine::GameObject& buildStartPadTemplate(engine::World& world, int level) {
    engine::GameObject& pad = world.createTemplate("stpoint");
    pad.transform().setEulerAngles({0, kTruckSpawnHeading, 0});
    MeshKit kit;
    kit.box({0, kRoadTop / 2 + 0.003f, 0}, {kPadSize, kRoadTop, kPadSize}, kPadColour);
    kit.box({0, kSeaBed / 2, 0}, {kPadSize, -kSeaBed, kPadSize}, kConcrete);
    for (int i = 0; i < 8; ++i)
        kit.box({-kPadSize / 2 + 1 + i * 2.0f, kRoadTop + 0.006f, 5.0f}, {1.0f, 0.01f, 0.8f}, kLine);
    pad.addComponent<engine::MeshRenderer>(kit.share(), vertexColourMaterial());
    addRoadCollider(pad, {Vec3(0.0f)});
    engine::GameObject& revive = world.createObject(kStartRevivePoint, &pad);
    revive.transform().setLocalPosition({0, 0.7f, 0});
    // The level's load waits on the pad until the level sets it on the truck's bed.
    if (const auto load = assembledLoad(level)) buildLoad(world, pad, *load, 1);
    return pad;
}

engine::GameObject& buildFinishLineTemplate(engine::World& world) {
    engine::GameObject& finish = world.createTemplate("finishline");
    dressFinishLine(finish);
    return finish;
}

engine::GameObject& buildFinishLine(engine::World& world, engine::GameObject& parent) {
    engine::GameObject& finish = world.createObject("finishline", &parent);
    dressFinishLine(finish);
    return finish;
}

void dressFinishLine(engine::GameObject& finish) {
    MeshKit kit;
    constexpr int kSquares = 8;
    constexpr float kSide = 12.0f;
    const float cell = kSide / kSquares;
    for (int i = 0; i < kSquares; ++i)
        for (int j = 0; j < kSquares; ++j)
            kit.box({-kSide / 2 + cell * (i + 0.5f), kRoadTop + 0.01f, -kSide / 2 + cell * (j + 0.5f)}, {cell, 0.02f, cell},
                    (i + j) % 2 ? Vec3(0.08f) : Vec3(0.97f));
    // Four flag poles at the corners: the same from every side, since the line may stand turned.
    for (float x : {-1.0f, 1.0f})
        for (float z : {-1.0f, 1.0f}) {
            const Vec3 base(x * (kSide / 2 + 0.6f), 0, z * (kSide / 2 + 0.6f));
            kit.cylinder(base + Vec3(0, 2.5f, 0), 0.12f, 5.0f, Vec3(0.9f));
            kit.box(base + Vec3(-x * 0.8f, 4.5f, 0), {1.6f, 1.0f, 0.05f}, (x * z > 0) ? kKerbRed : Vec3(0.1f, 0.55f, 0.95f));
        }
    finish.addComponent<engine::MeshRenderer>(kit.share(), vertexColourMaterial());
    auto& trigger = finish.addComponent<engine::BoxCollider>();
    trigger.setTrigger(true);
    trigger.setCenter({0, 2, 0});
    trigger.setSize({kSide, 4, kSide});
    finish.addComponent<FinishLine>();
    addFinishConfetti(finish, kSide);
}

}  // namespace content
