#pragma once
// What stands on a track piece in one assembled level: its jumps, the barrels and blocks at the kerb and
// the moving hazards across the road (swinging hammers, sliding blocks, crushers). Chosen from the level
// number alone, so a level always plays the same and two levels that share a layout still differ; each
// grows harder with the level: higher jumps, more obstacles, more moving hazards and quicker ones.
//
// Everything keeps to the stretches of the piece's road that are long and straight enough: standing
// obstacles at the kerb, off the driving line, clear of the ramps' run-ups and landings; moving hazards
// where the truck comes in slowly, well before a corner, with the rates and sizes the hand-built courses
// prove fair. Where another piece of a course comes near, the hazards there are taken away after
// assembly (see CrossingClearance.h).

#include <optional>
#include <vector>

#include "courses/CourseData.h"
#include "assembly/PieceLayout.h"

namespace content {

struct PieceHazard {
    int leg = 0;              // which stretch of the road
    float along = 0.0f;       // metres from the stretch's start
    CourseObstacle obstacle;  // placed in the piece's frame
    // The guide's speed from a run-up before it to just past it (m/s); 0 for one that stands still.
    float passSpeed = 0.0f;
    bool moves() const { return obstacle.motion.kind != CourseMotion::Kind::None; }
};

struct PieceDressing {
    std::vector<PieceFeature> jumps;
    std::vector<PieceHazard> hazards;
};

// `level` outside 41 to 100 gives the piece's plain jumps and nothing else.
PieceDressing dressPiece(const PieceLayout& layout, int level);

// The crate an assembled level puts on the truck's bed, on every fifth level from 44, larger and heavier
// as the levels go on; none on the others.
std::optional<CourseLoad> assembledLoad(int level);

// The guide slows for a moving hazard from this far before it to this far after it.
inline constexpr float kHazardSlowBefore = 25.0f;
inline constexpr float kHazardSlowAfter = 8.0f;

}  // namespace content
