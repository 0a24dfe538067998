#pragma once
// The hand-built courses of levels 1 to 40, as templates posed at the truck's start.

#include <vector>

#include "engine/MathTypes.h"

namespace engine {
class GameObject;
class ScenePreparation;
class World;
}  // namespace engine

namespace content {

// Adds the real work of readying the courses to a scene's background preparation.
void addCoursePreparation(engine::ScenePreparation& preparation);
// Level n's course at index n - 1; an entry is null for a course that could not be built.
std::vector<engine::GameObject*> buildCourseTemplates(engine::World& world, const engine::Vec3& start, float heading);

}  // namespace content
