#pragma once
#include <ostream>

// `stunthaul course-report [FIRST [LAST]]`: drives each level from FIRST to LAST (1 to 100 by default)
// headless with the autopilot (truck 0, from the start, no revive, on saved state of its own in memory)
// and prints one line per level of what a level designer weighs: the road's length, the time to the
// finish, the longest time in the air, the highest deck, the moving hazards and the standing obstacles
// on the course, and a difficulty figure. Returns the exit status: 1 when a level was not finished.
int printCourseReport(std::ostream& out, int first, int last);
