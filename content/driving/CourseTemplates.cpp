#include "driving/CourseTemplates.h"

#include <array>
#include <optional>
#include <string>

#include "courses/CourseBuilder.h"
#include "courses/ShippedCourses.h"
#include "driving/LevelRecipes.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"

namespace content {

namespace {
// The shipped courses, read once per run: the files are part of the program and never change.
struct ReadCourse {
    bool read = false;
    std::optional<CourseData> data;
    std::string error;
    CourseMeshes meshes;
};
std::array<ReadCourse, kShippedCourses>& readCourses() {
    static std::array<ReadCourse, kShippedCourses> courses;
    return courses;
}

ReadCourse& readCourse(int level) {
    ReadCourse& course = readCourses()[static_cast<size_t>(level - 1)];
    if (!course.read) {
        course.data = loadShippedCourse(level, course.error);
        if (course.data) prepareCourseMeshes(*course.data, course.meshes);
        course.read = true;
    }
    return course;
}
}  // namespace

void addCoursePreparation(engine::ScenePreparation& preparation) {
    for (int level = 1; level <= kShippedCourses; ++level) preparation.addStep([level] { readCourse(level); });
}

std::vector<engine::GameObject*> buildCourseTemplates(engine::World& world, const engine::Vec3& start, float heading) {
    static_assert(kShippedCourses == kHandBuiltLevels, "every hand-built level has its course file");
    std::vector<engine::GameObject*> courses;
    for (int level = 1; level <= kShippedCourses; ++level) {
        ReadCourse& course = readCourse(level);
        if (!course.data) {
            // Logged once per scene load; GameManager sends the player back to the menu for this level.
            engine::Log::info(course.error);
            courses.push_back(nullptr);
            continue;
        }
        courses.push_back(&buildCourseTemplate(world, *course.data, start, heading, &course.meshes));
    }
    return courses;
}

}  // namespace content
