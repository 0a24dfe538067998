#pragma once
#include <ostream>

// `stunthaul target-times [FIRST [LAST]]`: drives each level from FIRST to LAST (1 to 100 by default)
// headless with the autopilot and with the player model (three attempts; at the way's own pace, then at
// 1.25 and 1.5 times it), times each on the run's clock, and prints the rows of
// content/courses/star_targets.inc with the silver and gold times the rule gives. With `check`, prints nothing but each level whose times moved from the shipped table by more
// than a quarter second, or whose targets do not follow the rule; the exit status is 1 then (and when a
// drive did not finish).
int printTargetTimes(std::ostream& out, int first, int last, bool check);
