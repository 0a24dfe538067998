/*
 * Turns a course's data into a tree of objects under one template root. The scenery is a single
 * mesh, both drawn and solid; kerbs, checkpoints, the finish, obstacles, seesaws and loads become
 * children with their own colliders or components. Children are placed in the course's own frame
 * and the root is posed at the start afterwards, which carries them all along. The autopilot's
 * path is plain points rather than objects, so it is posed by hand at the end.
 */
#include "courses/CourseBuilder.h"

#include <memory>
#include <string>

#include "courses/CourseFrame.h"
#include "courses/CoursePalette.h"
#include "courses/CourseScenery.h"
#include "courses/HazardPaint.h"
#include "MeshKit.h"
#include "driving/CourseGuide.h"
#include "driving/FinishLine.h"
#include "driving/GameManager.h"
#include "driving/Kerb.h"
#include "driving/Seesaw.h"
#include "driving/obstacles.h"
#include "driving/reviveManager.h"
#include "driving/reviveTriggerPoint.h"
#include "effects/GameEffects.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Vec3;
using engine::Vec4;
namespace pal = palette;

// A hammer's arm, from the pivot to the head: a square pole this thick.
constexpr float kHammerArmThickness = 0.25f;

// The finish trigger is never smaller than this, so a truck cannot slip past it at an angle.
constexpr Vec3 kMinimumFinishTrigger{12.0f, 4.0f, 2.0f};

// Made on the first call and then shared by every hazard and load, so a change to it would show on
// all of them.
std::shared_ptr<engine::Material> warningMaterial() {
    static const auto material = [] {
        auto m = std::make_shared<engine::Material>();
        m->color = pal::kWarning;
        m->emissive = {0.5f, 0.08f, 0.0f};
        return m;
    }();
    return material;
}

void place(GameObject& object, const Vec3& position, float heading) {
    object.transform().setLocalPosition(position);
    object.transform().setLocalRotation(headingRotation(heading));
}

// A renderer with a material of its own (white: the mesh's vertex colours show).
void addLook(GameObject& object, const MeshKit& sculpt, const Vec4& tint = Vec4(1.0f)) {
    engine::Material material;
    material.color = tint;
    object.addComponent<engine::MeshRenderer>(sculpt.share(), material).material();
}

// The axes are fixed: a swing is about z, which carries a hanging hammer's head along x, a slide
// runs along x and a turn is about y. A turn uses the amount alone and ignores the period. None
// would fall through to a bob, so buildObstacle asks for a clip only when the obstacle moves.
engine::ProceduralClip clipOf(const CourseMotion& m) {
    switch (m.kind) {
        case CourseMotion::Kind::Swing: return engine::ProceduralClip::swing({0, 0, 1}, m.amount, m.period);
        case CourseMotion::Kind::Slide: return engine::ProceduralClip::slide({1, 0, 0}, m.amount, m.period);
        case CourseMotion::Kind::Turn: return engine::ProceduralClip::turn({0, 1, 0}, m.amount);
        case CourseMotion::Kind::Bob:
        case CourseMotion::Kind::None: break;
    }
    return engine::ProceduralClip::bob(m.amount, m.period);
}

void makeHazard(GameObject& object) {
    auto& hazard = object.addComponent<obstacles>();
    hazard.materialCollision = warningMaterial();
}

}  // namespace

// The shape gives the object its look and colliders, then every shape becomes a hazard, and only a
// moving one also gets a body and an animator. The number serves only for the name.
void buildObstacle(engine::World& world, GameObject& root, const CourseObstacle& o, int number) {
    GameObject& object = world.createObject("Obstacle " + std::to_string(number), &root);
    place(object, o.position, o.heading);
    const bool moves = o.motion.kind != CourseMotion::Kind::None;
    switch (o.shape) {
        case CourseObstacle::Shape::Box: {
            MeshKit s;
            if (moves)
                stripedHead(s, {0, 0, 0}, o.size);
            else
                slicedBlock(s, {0, 0, 0}, o.size);
            addLook(object, s);
            // The box is centred on the object's origin, so the obstacle's position is its middle,
            // not its foot: a block 2 high standing on height 0 needs a y of 1.
            object.addComponent<engine::BoxCollider>().setSize(o.size);
            break;
        }
        case CourseObstacle::Shape::Hammer: {
            // Hung from its pivot (the object's origin): the arm down, the head at its end. Both are
            // drawn and both collide, the head first (what the autopilot times).
            MeshKit s;
            stripedHead(s, {0, -o.arm, 0}, o.size);
            // The arm is measured from the pivot to the head's centre, so half the head comes off
            // to stop the pole at its top. With an arm of 4 and a head 1 high the pole is 3.5 long
            // and the head spans -3.5 to -4.5. The arm has to be longer than half the head's
            // height.
            const float armLength = o.arm - o.size.y / 2;
            bandedPole(s, {0, 0, 0}, armLength, kHammerArmThickness);
            addLook(object, s);
            auto& head = object.addComponent<engine::BoxCollider>();
            head.setSize(o.size);
            head.setCenter({0, -o.arm, 0});
            auto& arm = object.addComponent<engine::BoxCollider>();
            arm.setSize({kHammerArmThickness, armLength, kHammerArmThickness});
            arm.setCenter({0, -armLength / 2, 0});
            break;
        }
        case CourseObstacle::Shape::Barrel: {
            MeshKit s;
            const float radius = o.size.x / 2;
            // Three stacked bands, the middle one black. For a height of 3 their centres lie at
            // -1, 0 and 1, so together they fill exactly the height of the collider below.
            for (int i = 0; i < 3; ++i)
                s.cylinder({0, -o.size.y / 2 + o.size.y * (static_cast<float>(i) + 0.5f) / 3, 0}, radius, o.size.y / 3,
                           engine::Quat(1, 0, 0, 0), i == 1 ? pal::kHazardBlack : pal::kRampOrange, 14);
            addLook(object, s);
            auto& hull = object.addComponent<engine::MeshCollider>();
            // One cylinder with the same 14 sides as the drawn bands. It has no hollows, so making
            // it convex loses none of its shape.
            const engine::Mesh shape = engine::Mesh::cylinder(radius, o.size.y, 14);
            hull.setMesh(shape.positions, shape.indices);
            hull.setConvex(true);
            break;
        }
    }
    makeHazard(object);
    if (moves) {
        // Moved by its animator step by step with the physics, it pushes what it meets instead of
        // passing through it, and is drawn where it collides.
        object.addComponent<engine::RigidBody>().setKinematic(true);
        auto& animator = object.addComponent<engine::Animator>();
        animator.setAnimatePhysics(true);
        animator.addState("Move", clipOf(o.motion));
        animator.setDefaultState("Move");
    }
}

namespace {

// The plank's origin is the middle of its top face: the wood spans 0 to -0.3 in height, so the
// pivot lies on the driving surface.
void buildSeesaw(engine::World& world, GameObject& root, const CourseSeesaw& w, int number) {
    GameObject& plank = world.createObject("Seesaw " + std::to_string(number), &root);
    plank.setTag(kGroundTag);
    place(plank, w.pivot + Vec3(0, kSurfaceLift, 0), w.heading);
    MeshKit s;
    // Boards are about 1.2 long and stretched to fill the plank: a length of 9 gives 7 boards of
    // about 1.29. The floor of two keeps both colours in a short plank and the division below away
    // from zero.
    const int pieces = std::max(2, static_cast<int>(w.length / 1.2f));
    const float piece = w.length / static_cast<float>(pieces);
    for (int i = 0; i < pieces; ++i)
        s.box({0, -0.15f, -w.length / 2 + piece * (static_cast<float>(i) + 0.5f)}, {w.width, 0.3f, piece},
              engine::Quat(1, 0, 0, 0), i % 2 ? pal::kWoodDark : pal::kWoodLight);
    for (float side : {-1.0f, 1.0f})
        s.box({side * (w.width / 2 - 0.1f), 0.06f, 0}, {0.2f, 0.12f, w.length}, engine::Quat(1, 0, 0, 0), pal::kRampOrange);
    addLook(plank, s);
    // Only the plank is solid. The orange edge strips, 0.12 high, are drawn but are not part of
    // this box.
    auto& box = plank.addComponent<engine::BoxCollider>();
    box.setSize({w.width, 0.3f, w.length});
    box.setCenter({0, -0.15f, 0});
    // Kinematic, so the physics does not tip the plank by itself.
    plank.addComponent<engine::RigidBody>().setKinematic(true);
    auto& seesaw = plank.addComponent<Seesaw>();
    seesaw.tiltDegrees = w.tilt;
    seesaw.halfLength = w.length / 2;
    seesaw.halfWidth = w.width / 2;
}

void buildFinish(engine::World& world, GameObject& root, const CourseGate& g) {
    GameObject& finish = world.createObject("Finish line", &root);
    place(finish, g.position, g.heading);
    auto& trigger = finish.addComponent<engine::BoxCollider>();
    trigger.setTrigger(true);
    // The width follows the gate but never drops below 12: a gate of 8 gets 12, one of 15 keeps
    // 15. Height and depth are fixed.
    trigger.setSize({std::max(g.width, kMinimumFinishTrigger.x), kMinimumFinishTrigger.y, kMinimumFinishTrigger.z});
    // Raised by half its height, so the trigger stands on the gate's position instead of being
    // half buried.
    trigger.setCenter({0, kMinimumFinishTrigger.y / 2, 0});
    finish.addComponent<FinishLine>();
    addFinishConfetti(finish, std::max(g.width, kMinimumFinishTrigger.x));
}

// What holds a truck at the kerbs of each road; the kerbs themselves are drawn and solid with the scenery.
void buildKerbs(engine::World& world, GameObject& root, const CourseData& course) {
    int number = 1;
    for (const CourseStrip& strip : course.strips) {
        // Other strips get no kerbs and use up no number, so the names count on without holes.
        if (strip.kind != CourseStrip::Kind::Road) continue;
        GameObject& run = world.createObject("Kerbs " + std::to_string(number++), &root);
        // A strip is given from its start, while the kerb run is placed at its middle: a road of
        // 20 moves it 10 forward. The half widths below are likewise measured out from the centre
        // line.
        place(run, strip.start + headingForward(strip.heading) * (strip.length / 2) + Vec3(0, kSurfaceLift, 0),
              strip.heading);
        auto& kerb = run.addComponent<Kerb>();
        kerb.length = strip.length;
        kerb.innerHalfWidth = strip.width / 2 - kKerbWidth;
        kerb.outerHalfWidth = strip.width / 2;
    }
}

}  // namespace

// Returns the gate so that the caller can hand it on as the next checkpoint's previous one; the
// first gets null.
GameObject& buildCheckpoint(engine::World& world, GameObject& root, const CourseCheckpoint& cp, int number,
                            GameObject* previous, reviveManager* rm) {
    GameObject& gate = world.createObject("Checkpoint " + std::to_string(number), &root);
    place(gate, cp.gate.position, cp.gate.heading);
    // The revive point in the gate's frame: its first child.
    GameObject& point = world.createObject("Checkpoint " + std::to_string(number) + " revive point", &gate);
    const engine::Quat gateTurn = headingRotation(cp.gate.heading);
    // The data gives the revive point in the course's frame, but it hangs under the gate, so the
    // gate's position and turn are taken out again. With a gate at z 50 and heading 0, a revive at
    // z 47 becomes z -3, raised by the revive height.
    point.transform().setLocalPosition(glm::inverse(gateTurn) *
                                       (cp.revive.position + Vec3(0, kReviveHeight, 0) - cp.gate.position));
    point.transform().setLocalRotation(glm::inverse(gateTurn) * headingRotation(cp.revive.heading));
    auto& trigger = gate.addComponent<engine::BoxCollider>();
    trigger.setTrigger(true);
    trigger.setSize({cp.gate.width, 4.0f, 1.5f});
    trigger.setCenter({0, 2.0f, 0});
    auto& checkpoint = gate.addComponent<reviveTriggerPoint>();
    checkpoint.previousPosition = previous;
    checkpoint.Rm = rm;
    return gate;
}

// A loose crate: its body is not made kinematic, unlike those of the obstacles and seesaws. It
// shares the obstacles component with the hazards, and isLoadedObs is what marks it as a load.
void buildLoad(engine::World& world, GameObject& root, const CourseLoad& l, int number) {
    GameObject& crate = world.createObject("Load " + std::to_string(number), &root);
    place(crate, l.position, 0);
    MeshKit s;
    s.box({0, 0, 0}, l.size, engine::Quat(1, 0, 0, 0), pal::kWoodLight);
    // Dark battens round the crate's faces.
    for (float y : {-1.0f, 1.0f})
        for (float z : {-1.0f, 1.0f})
            s.box({0, y * (l.size.y / 2 - 0.05f), z * (l.size.z / 2 - 0.05f)}, {l.size.x + 0.02f, 0.1f, 0.1f},
                  engine::Quat(1, 0, 0, 0), pal::kWoodDark);
    addLook(crate, s);
    // The collider is the bare crate; the battens' ends stick out 0.01 beyond it on either side.
    crate.addComponent<engine::BoxCollider>().setSize(l.size);
    auto& body = crate.addComponent<engine::RigidBody>();
    body.setMass(l.mass);
    auto& load = crate.addComponent<obstacles>();
    load.isLoadedObs = true;
    load.materialCollision = warningMaterial();
}

// Needs no world, so the mesh can be sculpted before the course is built and handed to
// buildCourseTemplate.
void prepareCourseMeshes(const CourseData& course, CourseMeshes& meshes) {
    MeshKit scenery;
    sculptScenery(course, scenery);
    meshes.scenery = scenery.share();
}

GameObject& buildCourseTemplate(engine::World& world, const CourseData& course, const Vec3& startPosition,
                                float startHeading, CourseMeshes* prepared) {
    GameObject& root = world.createTemplate(course.name);
    // Built in the course's own frame, then the whole tree is posed at the start.
    GameObject& start = world.createObject(kStartRevivePoint, &root);
    start.transform().setLocalPosition({0, kReviveHeight, 0});

    CourseMeshes made;
    CourseMeshes& meshes = prepared ? *prepared : made;
    // Meshes prepared earlier are used as they are. If the caller passed an empty set it is filled
    // here and keeps the mesh; with none passed, a local set serves this build.
    if (!meshes.scenery) prepareCourseMeshes(course, meshes);
    GameObject& solid = world.createObject("Scenery", &root);
    // Everything the course stands on and is built of: a load that falls onto it has fallen.
    solid.setTag(kGroundTag);
    solid.addComponent<engine::MeshRenderer>(meshes.scenery, engine::Material{});
    auto& collider = solid.addComponent<engine::MeshCollider>();
    // The collider takes the drawn mesh's own points, so what is seen is what is solid.
    collider.setMesh(meshes.scenery->positions, meshes.scenery->indices);
    buildKerbs(world, root, course);

    // Looked up once for all checkpoints, which keep whatever is found now, so the manager has to
    // be in the world before the course is built.
    reviveManager* rm = world.findObjectOfType<reviveManager>();
    GameObject* previous = nullptr;
    // The list's order is what links the checkpoints: each one is given the gate built just before
    // it, so reordering the data changes the chain.
    for (size_t i = 0; i < course.checkpoints.size(); ++i)
        previous = &buildCheckpoint(world, root, course.checkpoints[i], static_cast<int>(i + 1), previous, rm);
    if (course.hasFinish) buildFinish(world, root, course.finish);
    for (size_t i = 0; i < course.obstacles.size(); ++i)
        buildObstacle(world, root, course.obstacles[i], static_cast<int>(i + 1));
    // A gap is open water between roads: the driving scene's sea lies under it and ends the run.
    for (size_t i = 0; i < course.seesaws.size(); ++i) buildSeesaw(world, root, course.seesaws[i], static_cast<int>(i + 1));
    for (size_t i = 0; i < course.loads.size(); ++i) buildLoad(world, root, course.loads[i], static_cast<int>(i + 1));

    // Posed only after all children are in place, since their positions were set in the course's
    // frame.
    root.transform().setPosition(startPosition);
    root.transform().setRotation(headingRotation(startHeading));
    auto& guide = root.addComponent<CourseGuide>();
    // Each point is turned by the start heading first and then moved, the same pose the root has.
    // With a start at x 100 and heading 0, a point at z 10 is stored as x 100, z 10.
    for (const CourseGuidePoint& g : course.guide)
        guide.path.push_back({startPosition + headingRotation(startHeading) * g.position, g.speed});
    return root;
}

}  // namespace content
