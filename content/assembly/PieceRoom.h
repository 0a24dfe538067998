#pragma once
// Where on a piece a level may raise the road, hang a hazard or stand a checkpoint: the stretches of
// each leg that keep clear of every other piece's road and pads, of the start pad and of the finish,
// in every place the level's course puts this piece (a template can serve twice in one course), and
// clear of the piece's own pads, where the truck turns.
//
// The course is known before any piece is built: the real assembler places bare stand-ins of the four
// pieces (entry, exit and code) in a world of its own, so the room follows the orientation tables
// exactly as the driving scene will. A scene plans its course once and dresses every piece from that.

#include <vector>

#include "engine/core/MathTypes.h"

namespace content {

// Where a level's course puts its pieces, seen from above.
struct PlannedPiece {
    int index = 0;                      // the template's
    std::vector<engine::Vec2> corners;  // its road's corners, world
};
struct CoursePlan {
    int level = 0;
    std::vector<PlannedPiece> pieces;  // in the order the assembler copies them
    engine::Vec2 startPad{0.0f}, finish{0.0f};
};
// No pieces for a level that is not assembled.
CoursePlan planCourse(int level);

struct LegRoom {
    int leg;
    float from, to;  // metres from the leg's start
    float length() const { return to - from; }
};

// How far a raised road keeps from another road's edge (metres): a truck that leaves the other road
// at its edge meets water, not a wall.
inline constexpr float kRoomFromOtherRoads = 3.5f;

// The room whose road keeps `margin` from the others' edges; nothing for a piece the course does not use.
std::vector<LegRoom> clearRoom(const CoursePlan& plan, int index, float margin = kRoomFromOtherRoads);

}  // namespace content
