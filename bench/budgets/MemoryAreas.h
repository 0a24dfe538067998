#pragma once
// What the game itself holds, by area, for the memory rows of the budget report: the sounds made
// ahead, the meshes of the scene (their CPU copies), and what Bullet has allocated (counted from the
// moment `countPhysicsAllocations` ran, which must come before the first physics world).

namespace engine {
class UiLayer;
class World;
}

namespace budgets {

void countPhysicsAllocations();
double physicsMegabytes();
// The game's sounds as held in memory.
double audioClipMegabytes();
// Every distinct mesh the scene's renderers draw, as the engine keeps it on the CPU side.
double meshMegabytes(const engine::World& world);
// Every distinct picture the UI draws from now (its atlas of glyphs and corners above all), CPU side.
double uiPictureMegabytes(engine::UiLayer& ui, int windowWidth, int windowHeight);

}  // namespace budgets
