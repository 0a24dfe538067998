#pragma once
// The hand-built courses of levels 1 to 40, as their files read. The texts are compiled into the
// program from content/courses/levelNN.course (EmbedCourses.cmake), so no file is looked up at run time.

#include <optional>
#include <string>
#include <string_view>

#include "courses/CourseData.h"

namespace content {

inline constexpr int kShippedCourses = 40;

// Empty for a level without a shipped course.
std::string_view shippedCourseText(int level);
// "levelNN.course", the name the loader reports faults under; empty outside 1..kShippedCourses.
std::string shippedCourseFileName(int level);
// The shipped course of that level, loaded and validated; nothing (and `error` set) when it fails.
std::optional<CourseData> loadShippedCourse(int level, std::string& error);

}  // namespace content
