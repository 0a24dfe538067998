/*
 * Holds one level's data, error and meshes, cleared together before another is read.
 */
#include "driving/PreparedCourse.h"

#include <utility>

namespace content {

PreparedCourse::PreparedCourse(Reader reader) : reader_(std::move(reader)) {}

void PreparedCourse::read(int level) {
    if (level == level_) return;
    release();
    if (level < 1) return;
    // Must follow release(), which zeroes it; a failed read keeps it too.
    level_ = level;
    data_ = reader_(level, error_);
}

void PreparedCourse::prepare(int level) {
    read(level);
    // Scenery being set marks the meshes as made.
    if (data_ && !meshes_.scenery) prepareCourseMeshes(*data_, meshes_);
}

void PreparedCourse::release() {
    level_ = 0;
    data_.reset();
    error_.clear();
    meshes_ = CourseMeshes{};
}

}  // namespace content
