#pragma once
// Where the game shows its effects: dust behind the truck's rear wheels, sparks where the truck
// crashes, a splash where it falls into the water, confetti over the finish line. Each call adds the
// effect's objects and the component that plays it; none knows the trucks, only where to put them.

#include <array>

#include "engine/core/MathTypes.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace content {

// Under the truck's root (beside its VehicleController): a dust emitter behind each rear wheel, whose
// hubs stand at `rearHubs` (left, right; in the root's space) with tyres `wheelRadius` metres high.
void addWheelDust(engine::World& world, engine::GameObject& truckRoot, const std::array<engine::Vec3, 2>& rearHubs,
                  float wheelRadius);
// Under the truck's root: the sparks a crash plays at the point of contact.
void addCrashSparks(engine::World& world, engine::GameObject& truckRoot);
// On the water's object, whose surface lies at `surface`: the splash of what falls in.
void addWaterSplash(engine::GameObject& water, float surface);
// On a finish line `width` metres across, centred on its object: a confetti cannon at each end, aimed
// up and inward, fired when the truck enters.
void addFinishConfetti(engine::GameObject& finish, float width);

}  // namespace content
