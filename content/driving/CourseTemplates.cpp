#include "driving/CourseTemplates.h"

#include <string>

#include "assembly/LevelRecipes.h"
#include "courses/CourseBuilder.h"
#include "courses/ShippedCourses.h"
#include "driving/PreparedCourse.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"

namespace content {

namespace {

static_assert(kShippedCourses == kHandBuiltLevels, "every hand-built level has its course file");

}  // namespace

void addCoursePreparation(engine::ScenePreparation& preparation, PreparedCourse& course, int level) {
    if (level == 0) return;
    // Two steps, so the loading bar moves between reading the file and sculpting its scenery.
    preparation.addStep([&course, level] { course.read(level); });
    preparation.addStep([&course, level] { course.prepare(level); });
}

std::vector<engine::GameObject*> buildCourseTemplates(engine::World& world, PreparedCourse& course, int level,
                                                      const engine::Vec3& start, float heading) {
    std::vector<engine::GameObject*> courses(static_cast<size_t>(kShippedCourses), nullptr);
    if (level >= 1 && level <= kShippedCourses) {
        course.prepare(level);
        if (course.data())
            courses[static_cast<size_t>(level - 1)] =
                &buildCourseTemplate(world, *course.data(), start, heading, &course.meshes());
        else
            // Logged once per scene load; GameManager sends the player back to the menu for this level.
            engine::Log::error(course.error());
    }
    // The template holds what it needs from here on.
    course.release();
    return courses;
}

}  // namespace content
