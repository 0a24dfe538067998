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
#include "engine/core/MathTypes.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace content {

class MeshKit;

// The pieces' colours, shared by their roads and what stands on them.
namespace piece_colour {
inline const engine::Vec3 kAsphalt{0.27f, 0.28f, 0.31f};
inline const engine::Vec3 kPad{0.34f, 0.35f, 0.38f};
inline const engine::Vec3 kLine{0.95f, 0.95f, 0.9f};
inline const engine::Vec3 kConcrete{0.66f, 0.65f, 0.62f};
inline const engine::Vec3 kPillar{0.58f, 0.57f, 0.55f};
inline const engine::Vec3 kKerbRed{0.86f, 0.16f, 0.14f};
inline const engine::Vec3 kKerbWhite{0.96f, 0.96f, 0.96f};
inline const engine::Vec3 kChevron{1.0f, 0.84f, 0.2f};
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
