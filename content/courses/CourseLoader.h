#pragma once
// Reads a course file (the format is described in content/courses/README.md) and checks it with the
// validator. A file that does not parse or breaks a rule gives no course and one line,
// "file:line: reason", naming the first fault.

#include <optional>
#include <string>
#include <string_view>

#include "courses/CourseData.h"

namespace content {

std::optional<CourseData> loadCourse(std::string_view fileName, std::string_view text, std::string& error);

// Parsing alone, without the validator's rules between lines (tests and tools).
std::optional<CourseData> parseCourse(std::string_view fileName, std::string_view text, std::string& error);

}  // namespace content
