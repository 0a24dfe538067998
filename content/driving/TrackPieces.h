#pragma once
// The four track pieces that levels 41 to 100 are assembled from (codes left, right, straight, Uturn
// at indices 0 to 3), the start pad that every assembled course gets, and the finish line template.
//
// Each piece enters travelling along its local heading 0 (straight), +90 (left), -90 (right) or 180
// (Uturn) and leaves along local +Z, with its entry object as its root, so the assembler's turns and
// moves carry the whole piece. The exit offsets are solved from the assembler's fixed third-piece
// positions so that every one of the sixty courses joins end to start (within 1.7 m, on the square
// pads at each junction); the roads wind to get there.

#include <array>
#include <vector>

#include "driving/CheckTrack.h"
#include "engine/core/MathTypes.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace content {

struct PieceFeature {
    int leg;           // which stretch of the road
    float along;       // metres from the stretch's start
    float height;      // of the ramp's lip
    float length;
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

// Dressed for `level` (see PieceDressing.h); a level outside 41 to 100 gets the plain piece.
engine::GameObject& buildPieceTemplate(engine::World& world, int index, int level);
// The start pad with the course's start revive point, and the load of `level` if it has one.
engine::GameObject& buildStartPadTemplate(engine::World& world, int level);
// A checkered square with a trigger that works at any heading: as a template, or inside a course.
engine::GameObject& buildFinishLineTemplate(engine::World& world);
engine::GameObject& buildFinishLine(engine::World& world, engine::GameObject& parent);
void dressFinishLine(engine::GameObject& finish);

}  // namespace content
