#pragma once
// Where the four track pieces run (codes left, right, straight, Uturn at indices 0 to 3): each piece's
// road as corners from its entry to its exit in its own frame, and where every assembled course starts.
//
// Each piece enters travelling along its local heading 0 (straight), +90 (left), -90 (right) or 180
// (Uturn) and leaves along local +Z, with its entry object as its root, so the assembler's turns and
// moves carry the whole piece. The exit offsets are solved from the assembler's fixed third-piece
// positions so that every one of the sixty courses joins end to start (within 1.7 m, on the square
// pads at each junction); the roads wind to get there. Entry, corners and exit lie at sea level: what
// rises between them is the level's dressing (PieceDressing.h).

#include <array>
#include <vector>

#include "assembly/CheckTrack.h"
#include "engine/core/MathTypes.h"

namespace content {

// A kicker: a wedge on the road throwing the truck up along its leg.
struct PieceFeature {
    int leg;            // which stretch of the road
    float along;        // metres from the stretch's start
    float height;       // of the ramp's lip over what it stands on
    float length;
    float base = 0.0f;  // the road's height under it (a deck's)
};

struct PieceLayout {
    CheckTrack code;
    std::vector<engine::Vec3> path;  // road corners from the entry (0,0,0) to the exit, piece frame
    std::vector<PieceFeature> jumps;  // only where no other piece's road passes in any course
};

const std::array<PieceLayout, 4>& pieceLayouts();
// The layout of the piece at `index` as `level` has it: the left swings out to kWideLeftReach where a
// Uturn follows it, so the Uturn's end lands clear of the left's long stretch.
const PieceLayout& pieceLayout(int index, int level);
inline constexpr float kWideLeftReach = 62.0f;

// Where the first piece of every assembled course starts (the assembler's `startpint`), travelling +X.
engine::Vec3 assembledStart();
// Where the truck waits before it: on the start pad, facing the first piece.
engine::Vec3 truckSpawnPosition();
inline constexpr float kTruckSpawnHeading = 90.0f;

inline constexpr float kRoadWidth = 10.0f;
inline constexpr float kPadSize = 16.0f;

}  // namespace content
