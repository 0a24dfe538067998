#pragma once
// The rules a parsed course must keep so that the scene built from it can be played: it is named, has
// one finish line and a guide path from the truck through every checkpoint (in order) and the finish,
// every checkpoint has its revive point, and every obstacle, revive point and load sits on the course.

#include <optional>
#include <string>

#include "courses/CourseData.h"

namespace content {

// How far from every drivable strip and guide point an obstacle may stand, metres.
inline constexpr float kObstacleReach = 12.0f;

// "file:line: reason" for the first broken rule, or nothing.
std::optional<std::string> validateCourse(const CourseData& course);

}  // namespace content
