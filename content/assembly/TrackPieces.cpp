#include "assembly/TrackPieces.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "MeshKit.h"
#include "assembly/CrossingClearance.h"
#include "assembly/PieceDressing.h"
#include "assembly/PieceRoad.h"
#include "assembly/Track.h"
#include "courses/CourseBuilder.h"
#include "courses/CourseFrame.h"
#include "courses/CoursePalette.h"
#include "courses/CourseScenery.h"
#include "driving/FinishLine.h"
#include "driving/GameManager.h"
#include "driving/obstacles.h"
#include "effects/GameEffects.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"

namespace content {

namespace {

using engine::Vec3;

using namespace piece_colour;
const Vec3 kRampYellow{1.0f, 0.78f, 0.12f};
const Vec3 kRampStripe{0.12f, 0.12f, 0.14f};

// Speeds the autopilot holds: on a stretch, on a stretch with a kicker, into a corner, up onto a deck
// and along it, toward a leap, and down the landing ramp after one.
constexpr float kCruise = 12.0f;
constexpr float kJumpSpeed = 14.0f;
constexpr float kCorner = 6.0f;
constexpr float kClimbSpeed = 11.0f;
constexpr float kLeapSpeed = 13.0f;
constexpr float kLandingSpeed = 9.0f;
// The autopilot takes up a rise's speed this far before its foot, and the cruise again this far past
// its end; the corner's speed this far before the pad.
constexpr float kRiseApproach = 20.0f;
constexpr float kRiseDeparture = 4.0f;
constexpr float kCornerSlowing = 18.0f;

float headingOf(const Vec3& direction) { return glm::degrees(std::atan2(direction.x, direction.z)); }

// The gantry a crusher runs in: a post beyond the road's edge at each side, up from the sea bed, and a
// steel beam over the top of its travel, so it never hangs in the air.
void sculptCrusherGantry(MeshKit& kit, const CourseObstacle& crusher) {
    const engine::Quat q = headingRotation(crusher.heading);
    const Vec3 right = headingRight(crusher.heading);
    const Vec3 foot(crusher.position.x, 0, crusher.position.z);
    const float top = crusher.position.y + crusher.motion.amount + crusher.size.y / 2 + 0.3f;
    const float reach = kRoadBodyWidth / 2 + 0.3f;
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

// A jump ramp on the road: a wedge rising toward the direction of travel, solid.
void addRamp(engine::World& world, engine::GameObject& piece, const std::vector<Vec3>& path, const PieceFeature& jump,
             int number) {
    const Vec3 a = path[jump.leg], b = path[jump.leg + 1];
    const Vec3 d = glm::normalize(b - a);
    const Vec3 size(kRoadWidth - 1.0f, jump.height, jump.length);
    engine::GameObject& ramp = world.createObject("Ramp " + std::to_string(number), &piece);
    ramp.setTag(kGroundTag);
    ramp.transform().setLocalPosition(a + d * (jump.along + jump.length / 2) + Vec3(0, jump.base + jump.height / 2, 0));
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

// The autopilot's way: each stretch at cruise (or kicker) speed; up a rise and along its deck at the
// climb's speed, toward a leap at the leap's, down a landing ramp slower; slowing past the moving hazards
// and before the corner at the leg's end. Each point at the road's height there.
void guideAlong(Track& track, const PieceLayout& layout, const PieceDressing& dressing, const RoadProfiles& profiles) {
    const auto& path = layout.path;
    for (size_t i = 0; i + 1 < path.size(); ++i) {
        const int leg = static_cast<int>(i);
        bool kicks = false;
        for (const PieceFeature& f : dressing.jumps) kicks = kicks || (f.leg == leg && f.base == 0.0f);
        const float cruise = kicks ? kJumpSpeed : kCruise;
        const float length = glm::length(path[i + 1] - path[i]);
        const Vec3 d = glm::normalize(path[i + 1] - path[i]);
        // Where the speed changes along the leg, and to what; the stretches to pass slowly that overlap
        // made one.
        struct Mark {
            float along, speed;
        };
        std::vector<Mark> marks;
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
        for (const Slow& s : merged) {
            marks.push_back({s.from, s.speed});
            marks.push_back({s.to, cruise});
        }
        for (const PieceRise& rise : dressing.rises) {
            if (rise.leg != leg) continue;
            marks.push_back({std::max(1.0f, rise.along - kRiseApproach), rise.leaps() ? kLeapSpeed : kClimbSpeed});
            if (rise.leaps()) marks.push_back({rise.deckEnd() + rise.gap + 1.0f, kLandingSpeed});
            marks.push_back({rise.end() + kRiseDeparture, cruise});
        }
        std::sort(marks.begin(), marks.end(), [](const Mark& x, const Mark& y) { return x.along < y.along; });
        const float corner = length > 30.0f ? length - kCornerSlowing : length;
        // The way also bends where the road's slope changes (the foot and the top of each ramp), so that
        // it follows the road up and down; there it keeps the speed in force.
        std::vector<Mark> points = marks;
        for (const RoadSpan& span : profiles[i]) {
            if (span.water || span.from <= 0.0f) continue;
            float speed = cruise;
            for (const Mark& m : marks)
                if (m.along <= span.from) speed = m.speed;
            points.push_back({span.from, speed});
        }
        std::stable_sort(points.begin(), points.end(), [](const Mark& x, const Mark& y) { return x.along < y.along; });
        track.guide.push_back(path[i]);
        track.guideSpeeds.push_back(cruise);
        for (const Mark& m : points) {
            if (m.along >= corner) break;
            track.guide.push_back(path[i] + d * m.along + Vec3(0, roadHeight(profiles[i], m.along), 0));
            track.guideSpeeds.push_back(m.speed);
        }
        if (corner < length) {
            track.guide.push_back(path[i] + d * corner);
            track.guideSpeeds.push_back(kCorner);
        }
    }
}

// The piece's checkpoints, each a gate across the road with its revive point on the road's middle facing
// along the leg; the course links them in order once it stands (the revive manager and the checkpoint
// before each lie outside the piece).
void addCheckpoints(engine::World& world, engine::GameObject& piece, MeshKit& look, MeshKit& solid,
                    const PieceLayout& layout, const PieceDressing& dressing, const RoadProfiles& profiles) {
    int number = 1;
    for (const PieceCheckpoint& c : dressing.checkpoints) {
        const Vec3 a = layout.path[static_cast<size_t>(c.leg)], b = layout.path[static_cast<size_t>(c.leg + 1)];
        CourseCheckpoint checkpoint;
        checkpoint.gate.position = a + glm::normalize(b - a) * c.along +
                                   Vec3(0, roadHeight(profiles[static_cast<size_t>(c.leg)], c.along) + kAsphaltTop, 0);
        checkpoint.gate.heading = headingOf(b - a);
        checkpoint.gate.width = kRoadBodyWidth;
        checkpoint.hasRevive = true;
        checkpoint.revive = {checkpoint.gate.position, checkpoint.gate.heading};
        buildCheckpoint(world, piece, checkpoint, number++, nullptr, nullptr);
        sculptCheckpointGate(look, checkpoint.gate);
        sculptCheckpointGate(solid, checkpoint.gate);
    }
}

}  // namespace

engine::GameObject& buildPieceTemplate(engine::World& world, int index, const CoursePlan& plan) {
    const PieceLayout& layout = pieceLayout(index, plan.level);
    const PieceDressing dressing = dressPiece(layout, plan);
    const RoadProfiles profiles = roadProfiles(layout, dressing);
    engine::GameObject& piece = world.createTemplate(std::string(codeName(layout.code)));
    MeshKit look, solid;
    sculptRoad(look, solid, layout, profiles);
    addCheckpoints(world, piece, look, solid, layout, dressing, profiles);
    engine::GameObject& road = world.createObject("Road", &piece);
    road.addComponent<engine::MeshRenderer>(look.share(), vertexColourMaterial());
    road.addComponent<engine::MeshCollider>().setMesh(solid.mesh().positions, solid.mesh().indices);
    // A load that falls onto the road has fallen.
    road.setTag(kGroundTag);
    int number = 1;
    for (const PieceFeature& jump : dressing.jumps) addRamp(world, piece, layout.path, jump, number++);
    addKerbs(world, piece, layout, profiles, dressing);
    number = 1;
    for (const PieceHazard& hazard : dressing.hazards) addHazard(world, piece, hazard, number++);
    engine::GameObject& exit = world.createObject("Exit", &piece);
    exit.transform().setLocalPosition(layout.path.back());
    auto& track = piece.addComponent<Track>();
    track.startpoint = &piece;
    track.endpoint = &exit;
    track.val = layout.code;
    track.roadWidth = kRoadBodyWidth;
    track.padSize = kPadSize;
    guideAlong(track, layout, dressing, profiles);
    return piece;
}

engine::GameObject& buildStartPadTemplate(engine::World& world, int level) {
    engine::GameObject& pad = world.createTemplate("stpoint");
    pad.transform().setEulerAngles({0, kTruckSpawnHeading, 0});
    MeshKit kit;
    kit.box({0, kAsphaltTop / 2 + 0.003f, 0}, {kPadSize, kAsphaltTop, kPadSize}, kPad);
    kit.box({0, kSeaBed / 2, 0}, {kPadSize, -kSeaBed, kPadSize}, kConcrete);
    for (int i = 0; i < 8; ++i)
        kit.box({-kPadSize / 2 + 1 + i * 2.0f, kAsphaltTop + 0.006f, 5.0f}, {1.0f, 0.01f, 0.8f}, kLine);
    pad.addComponent<engine::MeshRenderer>(kit.share(), vertexColourMaterial());
    MeshKit solid;
    solid.box({0, (kAsphaltTop + kSeaBed) / 2, 0}, {kPadSize, kAsphaltTop - kSeaBed, kPadSize}, kConcrete);
    pad.addComponent<engine::MeshCollider>().setMesh(solid.mesh().positions, solid.mesh().indices);
    pad.setTag(kGroundTag);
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
            kit.box({-kSide / 2 + cell * (i + 0.5f), kAsphaltTop + 0.01f, -kSide / 2 + cell * (j + 0.5f)}, {cell, 0.02f, cell},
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
