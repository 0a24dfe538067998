#include "driving/CourseTemplates.h"

#include <string>

#include "courses/CourseBuilder.h"
#include "courses/ShippedCourses.h"
#include "driving/LevelRun.h"
#include "driving/PreparedCourse.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"

namespace content {

namespace {

static_assert(kShippedCourses == kHandBuiltLevels, "every hand-built level has its course file");

// The course readied by the preparation of the driving load in progress, until its build. Nothing is
// kept for the next load: a course takes under a millisecond to read and sculpt, and once the scene
// is left its meshes (and their copies on the GPU) are freed with it.
PreparedCourse& preparedCourse() {
    static PreparedCourse course(loadShippedCourse);
    return course;
}

}  // namespace

void addCoursePreparation(engine::ScenePreparation& preparation) {
    // Ahead of the scene's build, which reads the saved level again for its run.
    const int level = LevelRun::fromSavedState().handBuiltCourse();
    if (level == 0) return;
    // Two steps, so the loading bar moves between reading the file and sculpting its scenery.
    preparation.addStep([level] { preparedCourse().read(level); });
    preparation.addStep([level] { preparedCourse().prepare(level); });
}

std::vector<engine::GameObject*> buildCourseTemplates(engine::World& world, const LevelRun& run, const engine::Vec3& start,
                                                      float heading) {
    return buildCourseTemplates(world, preparedCourse(), run.handBuiltCourse(), start, heading);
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
