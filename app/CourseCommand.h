#pragma once
#include <ostream>

// `stunthaul course N`: builds level N's course as the driving scene's setup does (truck index 0) and
// prints it as one JSON object. Returns the exit status.
int printCourse(int level, std::ostream& out);
