// The course reader on arbitrary text: a course or one reason, never a crash.
#include <cstddef>
#include <cstdint>
#include <string>

#include "courses/CourseLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string error;
    content::loadCourse("fuzz.course", std::string_view(reinterpret_cast<const char*>(data), size), error);
    return 0;
}
