#pragma once
#include <ostream>

// `stunthaul course-report`: drives every level 1 to 100 headless with the autopilot (truck 0, from
// the start, no revive) and prints one line per level of what a level designer weighs: the road's
// length, the time to the finish, the longest time in the air, the highest deck, the hazards and
// obstacles met, and a difficulty figure. Returns the exit status: 1 when a level was not finished.
int printCourseReport(std::ostream& out);
