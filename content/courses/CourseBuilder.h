#pragma once
// Builds a course as a template (outside the live scene) posed so that its own origin sits at the start
// pose; GameManager copies it when the level starts. The tree:
//   <course name>            CourseGuide (the guide path in world coordinates)
//     Start revive point      where a crash before the first checkpoint puts the truck
//     Scenery                 every static piece as one mesh and one triangle-mesh collider
//     Checkpoint N            trigger + reviveTriggerPoint; first child = its revive point
//     Finish line             trigger + FinishLine (the arch is scenery)
//     Obstacle N              solid hazards with `obstacles`, animated ones with an Animator
//     Seesaw N                a kinematic plank with Seesaw
//     Load N                  a crate on the truck's bed (`obstacles` with isLoadedObs)

#include "courses/CourseData.h"
#include <memory>

#include "engine/core/MathTypes.h"
#include "engine/render/Mesh.h"

class reviveManager;

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace content {

// A revive point stands this far above the road, so any truck drops onto its wheels.
inline constexpr float kReviveHeight = 0.7f;

// The course's meshes, made once (during the scene's background preparation) and shared by every
// template built from the same data since.
struct CourseMeshes {
    std::shared_ptr<const engine::Mesh> scenery;
};
// One hazard under `root`, placed in its frame: `obstacles` with the warning material, and for a moving
// one a kinematic body driven by its animator's clip. Named "Obstacle NUMBER".
void buildObstacle(engine::World& world, engine::GameObject& root, const CourseObstacle& obstacle, int number);

// A crate under `root` for the truck's bed, named "Load NUMBER"; the level sets it on whichever truck plays.
void buildLoad(engine::World& world, engine::GameObject& root, const CourseLoad& load, int number);

// A checkpoint under `root`: a trigger across the gate with `reviveTriggerPoint`, its revive point (the
// gate's first child) kReviveHeight over cp.revive; named "Checkpoint NUMBER". Its look is the scenery's.
engine::GameObject& buildCheckpoint(engine::World& world, engine::GameObject& root, const CourseCheckpoint& cp,
                                    int number, engine::GameObject* previous, reviveManager* rm);

void prepareCourseMeshes(const CourseData& course, CourseMeshes& meshes);

// With `prepared`, its meshes are used (and made first if empty); without, they are made here.
engine::GameObject& buildCourseTemplate(engine::World& world, const CourseData& course, const engine::Vec3& startPosition,
                                        float startHeading, CourseMeshes* prepared = nullptr);

}  // namespace content
