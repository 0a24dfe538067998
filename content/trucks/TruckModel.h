#pragma once
// Builds a truck model as a template: the root (the object a revive moves, which carries the rigid body
// and the driving model), a body made of primitives drawn as one mesh, four wheels, and "Player"-tagged
// colliders two levels below the root.

#include <vector>

#include "driving/GameManager.h"
#include "trucks/TruckCatalog.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace content {

// Names of the parts, for the driving model and tests.
inline constexpr const char* kWheelNames[4] = {"Wheel FL", "Wheel FR", "Wheel RL", "Wheel RR"};
inline constexpr const char* kBodyName = "Body";
inline constexpr const char* kLoadAnchorName = kLoadAnchor;
inline constexpr const char* kWheelContactName = "Wheel contact";

// The visual part alone, under `parent` (the garage showcase uses it without physics). The catalog's
// trucks share one set of meshes for the whole run.
engine::GameObject& buildTruckLook(engine::World& world, const TruckSpec& truck, engine::GameObject& parent);
// Makes the catalog's meshes on a worker from now on, where the platform has threads; a truck built
// meanwhile waits for them.
void startMakingTruckModels();

// Where a load stands on the bed, relative to the root: the middle of the bed's floor as it is drawn
// (on a tanker, the rack over the tank).
engine::Vec3 loadDeck(const TruckLook& look);
// How long the bed is, bumper side in; the deck's flat part spans it.
float bedLength(const TruckLook& look);
// Where the bed ends at the back, relative to the root.
float bedRearZ(const TruckLook& look);

// A wall that keeps a load on the bed (a side, the tailgate, the front; on a tanker the railing round
// its rack): a box relative to the root, tilted about its own X axis. The body draws each one that is
// `drawn` in the bed's style (a panel or a fence filling the box); the truck's colliders are these
// boxes, so a load meets the walls where the player sees them. One that is not drawn stands where
// the cab is drawn.
struct BedWall {
    const char* name;
    engine::Vec3 centre;
    engine::Vec3 size;
    float tilt = 0.0f;  // degrees
    bool drawn = true;
};
std::vector<BedWall> bedWalls(const TruckLook& look);

// A block of the body as drawn, relative to the root. The truck's colliders are these blocks, so a
// hazard meets the truck where the player sees it, never short of it nor inside it.
struct BodyBlock {
    const char* name;
    engine::Vec3 centre;
    engine::Vec3 size;
};
// The cab and its roof.
std::vector<BodyBlock> cabBlocks(const TruckLook& look);
// The bonnet ahead of the cab.
BodyBlock bonnetBlock(const TruckLook& look);
// The mudguards over the wheels, a little wider than the tyres under them.
std::vector<BodyBlock> mudguards(const TruckLook& look);
// The chassis rails under the body and the bumpers at its ends (front, then rear, after the rails).
std::vector<BodyBlock> chassisFrame(const TruckLook& look);
// What a truck may carry beyond its body (none where its look has none): the bull bar's posts and
// rail, the lamps on the cab's roof, the exhaust stacks (drawn as cylinders in these boxes).
std::vector<BodyBlock> bullBar(const TruckLook& look);
std::vector<BodyBlock> roofLamps(const TruckLook& look);
std::vector<BodyBlock> exhaustStacks(const TruckLook& look);
// Everything above that stands proud of the body's blocks, mudguards included.
std::vector<BodyBlock> proudDetails(const TruckLook& look);

// Wheel positions relative to the root: front left, front right, rear left, rear right, at axle height.
engine::Vec3 wheelPosition(const TruckLook& look, int wheel);

}  // namespace content
