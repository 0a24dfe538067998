#pragma once
// What a piece carries in one assembled level: where its road rises out of the sea onto a deck and how
// it comes down (a ramp, or a leap over open water onto a landing ramp), its kickers, the barrels and
// blocks at the kerb, the moving hazards across the road (swinging hammers, sliding blocks, crushers)
// and its checkpoints. Chosen from the level number alone, so a level always plays the same and two
// levels that share a piece still differ; each grows harder with the level: higher decks, longer
// leaps, more obstacles, more moving hazards and quicker ones.
//
// The road rises only where it stays clear of the other pieces of the level's course (PieceRoom.h), and
// comes back to sea level before each pad, so the pieces still join where the orientation tables put
// them. Everything else keeps to the stretches that are long and straight enough: standing obstacles at
// the kerb, off the driving line, clear of the ramps; moving hazards where the truck comes in slowly,
// well before a corner, with the rates and sizes the hand-built courses prove fair. Where another piece
// of a course still comes near, the hazards there are taken away after assembly (CrossingClearance.h).

#include <optional>
#include <vector>

#include "courses/CourseData.h"
#include "assembly/PieceLayout.h"
#include "assembly/PieceRoom.h"

namespace content {

struct PieceHazard {
    int leg = 0;              // which stretch of the road
    float along = 0.0f;       // metres from the stretch's start
    CourseObstacle obstacle;  // placed in the piece's frame
    // The guide's speed from a run-up before it to just past it (m/s); 0 for one that stands still.
    float passSpeed = 0.0f;
    bool moves() const { return obstacle.motion.kind != CourseMotion::Kind::None; }
};

// A stretch of one leg raised over the sea: a ramp up from the road onto a deck `height` high, along the
// deck, and down again: by a ramp, or by a leap (a kicker at the deck's end, `gap` metres of open water,
// a landing ramp from `landingTop` down to the road).
struct PieceRise {
    int leg = 0;
    float along = 0.0f;  // the foot of the ramp up, metres from the leg's start
    float height = 0.0f;
    float climb = 0.0f;  // the ramp up's length
    float deck = 0.0f;   // the deck's length, a leap's kicker on its last metres
    float gap = 0.0f;    // 0 for a ramp down
    float landingTop = 0.0f;
    float descent = 0.0f;  // the ramp down's length, or the landing ramp's
    bool leaps() const { return gap > 0.0f; }
    float deckEnd() const { return along + climb + deck; }
    float end() const { return deckEnd() + gap + descent; }
};

// A checkpoint across the road, its revive point on the road's middle facing along the leg.
struct PieceCheckpoint {
    int leg = 0;
    float along = 0.0f;
};

struct PieceDressing {
    std::vector<PieceFeature> jumps;
    std::vector<PieceRise> rises;
    std::vector<PieceHazard> hazards;
    std::vector<PieceCheckpoint> checkpoints;
};

// The piece's dressing in the planned course's level; a level outside 41 to 100 gives the piece's plain
// jumps and nothing else.
PieceDressing dressPiece(const PieceLayout& layout, const CoursePlan& plan);

// The road's top along one leg, from its start to its end: spans that rise or fall evenly, and open water.
struct RoadSpan {
    float from = 0.0f, to = 0.0f;
    float startHeight = 0.0f, endHeight = 0.0f;
    bool water = false;
    float length() const { return to - from; }
    float heightAt(float along) const;
};
std::vector<RoadSpan> roadProfile(const PieceLayout& layout, const PieceDressing& dressing, int leg);
// The road's top at `along` metres on `leg` (0 over water).
float roadHeight(const std::vector<RoadSpan>& profile, float along);

// The crate an assembled level puts on the truck's bed, on every fifth level from 44, larger and heavier
// as the levels go on; none on the others.
std::optional<CourseLoad> assembledLoad(int level);

// The guide slows for a moving hazard from this far before it to this far after it.
inline constexpr float kHazardSlowBefore = 25.0f;
inline constexpr float kHazardSlowAfter = 8.0f;

}  // namespace content
