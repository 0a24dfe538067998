#pragma once
// The hand-built course of the level about to be played (levels 1 to 40), as a template posed at the
// truck's start: read and sculpted by the scene's preparation into the load's PreparedCourse, built
// from it into a template.

#include <vector>

#include "engine/core/MathTypes.h"

namespace engine {
class GameObject;
class ScenePreparation;
class World;
}  // namespace engine

namespace content {

class PreparedCourse;

// Adds the real work of readying hand-built level `level`'s course (reading its file, making its
// meshes) into `course` to a scene's background preparation; nothing for 0 (no hand-built course).
void addCoursePreparation(engine::ScenePreparation& preparation, PreparedCourse& course, int level);
// One entry per hand-built level, level n's at index n - 1. Only `level`'s entry is built (0: none),
// from `course` (prepared now if the preparation did not), which is released afterwards: no course
// data is kept past this build but what the template holds, which goes with the scene. Every other
// entry is null, as is the played one when its file was rejected (its reason is logged).
std::vector<engine::GameObject*> buildCourseTemplates(engine::World& world, PreparedCourse& course, int level,
                                                      const engine::Vec3& start, float heading);

}  // namespace content
