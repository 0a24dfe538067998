#pragma once
// The four track pieces that levels 41 to 100 are assembled from (codes left, right, straight, Uturn
// at indices 0 to 3), the start pad that every assembled course gets, and the finish line template.
//
// Each piece enters travelling along its local heading 0 (straight), +90 (left), -90 (right) or 180
// (Uturn) and leaves along local +Z, with its entry object as its root, so the assembler's turns and
// moves carry the whole piece. The exit offsets are solved from the assembler's fixed third-piece
// positions so that every one of the sixty courses joins end to start (within 1.7 m, on the square
// pads at each junction); the roads wind to get there.

#include "assembly/PieceLayout.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace content {

// Dressed for `level` (see PieceDressing.h); a level outside 41 to 100 gets the plain piece.
engine::GameObject& buildPieceTemplate(engine::World& world, int index, int level);
// The start pad with the course's start revive point, and the load of `level` if it has one.
engine::GameObject& buildStartPadTemplate(engine::World& world, int level);
// A checkered square with a trigger that works at any heading: as a template, or inside a course.
engine::GameObject& buildFinishLineTemplate(engine::World& world);
engine::GameObject& buildFinishLine(engine::World& world, engine::GameObject& parent);
void dressFinishLine(engine::GameObject& finish);

}  // namespace content
