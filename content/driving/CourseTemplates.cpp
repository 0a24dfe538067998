#include "driving/CourseTemplates.h"

#include <string>

#include "MeshKit.h"
#include "driving/GameManager.h"
#include "driving/LevelRecipes.h"
#include "driving/TrackPieces.h"
#include "engine/GameObject.h"
#include "engine/MeshRenderer.h"
#include "engine/SceneManager.h"
#include "engine/World.h"

namespace content {

namespace {
// Until the course files arrive every level is a straight run to a finish line.
engine::GameObject& straightCourse(engine::World& world, int level, const engine::Vec3& start, float heading) {
    engine::GameObject& course = world.createTemplate("Course " + std::to_string(level));
    course.transform().setPosition(start);
    course.transform().setEulerAngles({0, heading, 0});
    MeshKit road;
    const float length = 120.0f + 4.0f * level;
    road.box({0, 0.02f, length / 2}, {kRoadWidth, 0.04f, length + kPadSize}, {0.27f, 0.28f, 0.31f});
    world.createObject("Road", &course).addComponent<engine::MeshRenderer>(road.mesh(), engine::Material{});
    engine::GameObject& revive = world.createObject(kStartRevivePoint, &course);
    revive.transform().setLocalPosition({0, 0.7f, 0});
    buildFinishLine(world, course).transform().setLocalPosition({0, 0, length});
    return course;
}
}  // namespace

void addCoursePreparation(engine::ScenePreparation&) {}

std::vector<engine::GameObject*> buildCourseTemplates(engine::World& world, const engine::Vec3& start, float heading) {
    std::vector<engine::GameObject*> courses;
    for (int level = 1; level <= kHandBuiltLevels; ++level) courses.push_back(&straightCourse(world, level, start, heading));
    return courses;
}

}  // namespace content
