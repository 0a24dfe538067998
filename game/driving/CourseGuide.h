#pragma once
// A course's guide path, on the course's root: the points (world coordinates, with the speed to hold
// from each to the next) that the autopilot follows from the start through every checkpoint to the
// finish line. Written when the course is built at its start pose; a copy made at that pose keeps it.

#include <vector>

#include "vehicle/Autopilot.h"
#include "engine/core/Component.h"

class CourseGuide : public engine::Behaviour<CourseGuide> {
public:
    std::vector<vehicle::GuidePoint> path;

    // The path's length along the ground and the time it takes at its target speeds, seconds.
    float length() const;
    float plannedSeconds() const;
};
