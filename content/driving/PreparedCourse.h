#pragma once
// The one hand-built course a driving scene load needs: its file read and its meshes made during the
// scene's background preparation, held until the scene's build takes them. It holds at most one
// course: asking for another one, or releasing it, lets go of the data held, so a load never keeps
// another course's meshes alive.

#include <functional>
#include <optional>
#include <string>

#include "courses/CourseBuilder.h"
#include "courses/CourseData.h"

namespace content {

class PreparedCourse {
public:
    // Reads a level's course, or gives nothing and says why in `error`.
    using Reader = std::function<std::optional<CourseData>(int level, std::string& error)>;

    explicit PreparedCourse(Reader reader);

    // Reads `level`'s file unless that course is the one held (read once, failed or not); a level
    // below 1 releases.
    void read(int level);
    // read(level), then makes its meshes unless they are made.
    void prepare(int level);
    // Holds no course from now on; meshes already given to a template live on with it.
    void release();

    // The level held, 0 for none.
    int level() const { return level_; }
    // Null when no course is held or its file was rejected (see error()).
    const CourseData* data() const { return data_ ? &*data_ : nullptr; }
    const std::string& error() const { return error_; }
    // The meshes made by prepare(); empty before.
    CourseMeshes& meshes() { return meshes_; }

private:
    Reader reader_;
    int level_ = 0;
    std::optional<CourseData> data_;
    std::string error_;
    CourseMeshes meshes_;
};

}  // namespace content
