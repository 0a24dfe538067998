#pragma once
// The hand-built course of the level about to be played (levels 1 to 40), as a template posed at the
// truck's start.

#include <vector>

#include "engine/core/MathTypes.h"

class LevelRun;

namespace engine {
class GameObject;
class ScenePreparation;
class World;
}  // namespace engine

namespace content {

class PreparedCourse;

// Adds the real work of readying that course (reading its file, making its meshes) to a scene's
// background preparation; nothing for a level without a hand-built course.
void addCoursePreparation(engine::ScenePreparation& preparation);
// One entry per hand-built level, level n's at index n - 1. Only the played course's entry is built;
// every other entry is null, as is the played one when its file was rejected (its reason is logged).
// No course data is kept past this build but what the template holds, which goes with the scene.
// The level is the run's; the preparation read the saved level ahead of it, and when the two differ
// the run's course is read here.
std::vector<engine::GameObject*> buildCourseTemplates(engine::World& world, const LevelRun& run, const engine::Vec3& start,
                                                      float heading);
// The same with hand-built level `level`'s course (0 for none) taken from `course`, which is
// released afterwards.
std::vector<engine::GameObject*> buildCourseTemplates(engine::World& world, PreparedCourse& course, int level,
                                                      const engine::Vec3& start, float heading);

}  // namespace content
