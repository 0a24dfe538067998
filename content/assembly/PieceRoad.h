#pragma once
// A piece's road as its dressing shapes it: the asphalt and the concrete body under it, following the
// road's profile (up ramps onto raised decks, down again, open water where a leap crosses it), the pads
// at its corners, and the red-and-white kerbs along both edges in short runs of their own, with guard
// rails where a truck driving right may still slide off (out of a corner, along a landing, and wherever
// the road stands raised). The drivable body is one triangle mesh for the physics: the truck's wheels are
// rays, and the physics meets a ray with a triangle exactly, with a box only to within centimetres.

#include <vector>

#include "assembly/PieceDressing.h"
#include "assembly/PieceLayout.h"
#include "courses/CoursePalette.h"
#include "engine/core/MathTypes.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace content {

class MeshKit;

// The palette's colours the pieces' roads and what stands on them are drawn in (their meshes take
// colours without alpha).
namespace piece_colour {
inline constexpr engine::Vec3 kAsphalt{palette::kAsphalt};
inline constexpr engine::Vec3 kPad{palette::kPad};
inline constexpr engine::Vec3 kLine{palette::kLaneMark};
inline constexpr engine::Vec3 kConcrete{palette::kConcrete};
inline constexpr engine::Vec3 kPillar{palette::kPillar};
inline constexpr engine::Vec3 kKerbRed{palette::kKerbRed};
inline constexpr engine::Vec3 kKerbWhite{palette::kKerbWhite};
inline constexpr engine::Vec3 kChevron{palette::kChevron};
}  // namespace piece_colour

using RoadProfiles = std::vector<std::vector<RoadSpan>>;  // one per leg

RoadProfiles roadProfiles(const PieceLayout& layout, const PieceDressing& dressing);

// The road's look into `look` and what the truck drives on into `solid`, in the piece's frame.
void sculptRoad(MeshKit& look, MeshKit& solid, const PieceLayout& layout, const RoadProfiles& profiles);

// The kerb runs (with their rails) as children of `piece`, named kPieceKerbName and a number, so a
// crossing road can take them away.
void addKerbs(engine::World& world, engine::GameObject& piece, const PieceLayout& layout, const RoadProfiles& profiles,
              const PieceDressing& dressing);

// The asphalt's top over the concrete body (the road's height is the body's top).
inline constexpr float kAsphaltTop = 0.04f;
// The kerbs stand just outside the asphalt, on the body, which is this much wider to carry them.
inline constexpr float kPieceKerbWidth = 0.6f;
inline constexpr float kRoadBodyWidth = kRoadWidth + 2 * kPieceKerbWidth;

}  // namespace content
