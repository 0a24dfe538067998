#pragma once
// The static look of a course: roads with kerbs and lane marks, ramps, bridges on pillars, plank runs,
// blocks, containers, guard walls, the checkpoint gates, the finish arch and the frames that carry the
// hammers and seesaws, sculpted into one mesh in the course's frame. Everything in it is solid.

#include "courses/CourseData.h"
#include "MeshKit.h"

namespace content {

// Drivable tops sit this far above their stated height; the files' guide, revive and obstacle heights
// are set against it.
inline constexpr float kSurfaceLift = 0.03f;
// A road's kerbs stand on its surface along both edges, this wide, their outer faces flush with the edge.
inline constexpr float kKerbWidth = 0.4f;

void sculptScenery(const CourseData& course, MeshKit& sculpt);

// A checkpoint's gate: a striped post beyond each side of its width, down to the sea bed, and a banner
// over the road between them.
void sculptCheckpointGate(MeshKit& sculpt, const CourseGate& gate);

// The frame a hammer hangs from: a post at each side beyond its reach and a beam over its pivot, the
// posts down to the sea bed.
void sculptHammerFrame(MeshKit& sculpt, const CourseObstacle& hammer);

}  // namespace content
