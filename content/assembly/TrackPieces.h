#pragma once
// The four track pieces that levels 41 to 100 are assembled from (codes left, right, straight, Uturn
// at indices 0 to 3), the start pad that every assembled course gets, and the finish line template.
//
// A piece template is its road as the level's dressing shapes it (PieceRoad.h), with the dressing's
// kickers, hazards and checkpoints, its exit object and its Track (the road's way for the autopilot, at
// the road's height). Its entry object is its root, so the assembler's turns and moves carry the whole
// piece; where its road runs is PieceLayout.h's.

#include "assembly/PieceLayout.h"
#include "assembly/PieceRoom.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace content {

// Dressed for the planned course's level (see PieceDressing.h); a level outside 41 to 100 gets the plain
// piece.
engine::GameObject& buildPieceTemplate(engine::World& world, int index, const CoursePlan& plan);
// The start pad with the course's start revive point, and the load of `level` if it has one.
engine::GameObject& buildStartPadTemplate(engine::World& world, int level);
// A checkered square with a trigger that works at any heading: as a template, or inside a course.
engine::GameObject& buildFinishLineTemplate(engine::World& world);
engine::GameObject& buildFinishLine(engine::World& world, engine::GameObject& parent);
void dressFinishLine(engine::GameObject& finish);

}  // namespace content
