#pragma once
// Where the game shows its effects: dust behind the truck's rear wheels, sparks where the truck
// crashes, a splash where it falls into the water, confetti over the finish line. Each call adds the effect's objects and the component that
// plays it.

#include "trucks/TruckCatalog.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace content {

// Under the truck's root (beside its VehicleController): a dust emitter behind each rear wheel.
void addWheelDust(engine::World& world, engine::GameObject& truckRoot, const TruckLook& look);
// Under the truck's root: the sparks a crash plays at the point of contact.
void addCrashSparks(engine::World& world, engine::GameObject& truckRoot);
// On the water's object, whose surface lies at `surface`: the splash of what falls in.
void addWaterSplash(engine::GameObject& water, float surface);
// On a finish line `width` metres across, centred on its object: a confetti cannon at each end, aimed
// up and inward, fired when the truck enters.
void addFinishConfetti(engine::GameObject& finish, float width);

}  // namespace content
