/*
 * Maps a 1-based level number to its embedded text and file name, and passes both to the loader to
 * get a course or an error.
 */
#include "courses/ShippedCourses.h"

#include <cstdio>

#include "courses/CourseLoader.h"

namespace content {

// Defined in the file EmbedCourses.cmake writes: the texts of levels 1 to embeddedCourseCount(), in order.
int embeddedCourseCount();
std::string_view embeddedCourseText(int index);

std::string_view shippedCourseText(int level) {
    // Also bounded by the count actually embedded, since the texts are indexed from 0: level 3
    // reads index 2.
    if (level < 1 || level > kShippedCourses || level > embeddedCourseCount()) return {};
    return embeddedCourseText(level - 1);
}

std::string shippedCourseFileName(int level) {
    if (level < 1 || level > kShippedCourses) return {};
    char name[32];
    std::snprintf(name, sizeof name, "level%02d.course", level);
    return name;
}

std::optional<CourseData> loadShippedCourse(int level, std::string& error) {
    if (level < 1 || level > kShippedCourses) {
        error = "no shipped course for level " + std::to_string(level);
        return std::nullopt;
    }
    return loadCourse(shippedCourseFileName(level), shippedCourseText(level), error);
}

}  // namespace content
