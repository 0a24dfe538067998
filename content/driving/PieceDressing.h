#pragma once
// What stands on a track piece in one assembled level: its jumps, the obstacles beside the driving
// line and the moving hazards across it. Chosen from the level number alone, so a level always plays
// the same, and two levels that share a layout still differ; each grows harder with the level:
// higher jumps, more obstacles, more and quicker hazards.
//
// Everything keeps to the stretches of the piece's road that are long and straight enough: obstacles
// stand off the centre line (the autopilot's way) at the kerb, clear of the ramps' run-ups and
// landings, and moving hazards sit where the truck can come in slowly, well before a corner. Where
// another piece of a course crosses the road, the hazards there are taken away after assembly
// (see clearCrossedHazards).

#include <vector>

#include "courses/CourseData.h"
#include "driving/TrackPieces.h"

namespace content {

struct PieceHazard {
    int leg = 0;         // which stretch of the road
    float along = 0.0f;  // metres from the stretch's start
    CourseObstacle obstacle;  // placed in the piece's frame
    bool moves() const { return obstacle.motion.kind != CourseMotion::Kind::None; }
};

struct PieceDressing {
    std::vector<PieceFeature> jumps;
    std::vector<PieceHazard> hazards;
};

// `level` outside 41 to 100 gives the piece's plain jumps and nothing else.
PieceDressing dressPiece(const PieceLayout& layout, int level);

// The guide slows to this past a moving hazard, so a truck from rest or at speed can use its window.
inline constexpr float kHazardPassSpeed = 9.0f;
// From this far before a moving hazard to this far after it.
inline constexpr float kHazardSlowBefore = 22.0f;
inline constexpr float kHazardSlowAfter = 8.0f;

}  // namespace content
