#include "driving/GhostLook.h"

#include <algorithm>

#include "driving/GhostCar.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"
#include "trucks/TruckCatalog.h"
#include "trucks/TruckModel.h"

namespace content {

namespace {
// A pale blue glass that glows a little, so it reads as no real truck even in shade: the truck's own
// colours show through it, and the road behind it too.
const engine::Vec4 kGhostTint{0.75f, 0.9f, 1.0f, 0.4f};
const engine::Vec3 kGhostGlow{0.12f, 0.22f, 0.32f};
}  // namespace

engine::GameObject& buildGhost(engine::World& world, const GhostTrack& track) {
    engine::GameObject& ghost = world.createObject("Ghost");
    const auto& catalog = truckCatalog();
    const auto truck = static_cast<std::size_t>(std::clamp(track.truck(), 0, static_cast<int>(catalog.size()) - 1));
    buildTruckLook(world, catalog[truck], ghost);
    for (engine::MeshRenderer* renderer : ghost.getComponentsInChildren<engine::MeshRenderer>()) {
        engine::Material& material = renderer->material();
        material.color *= kGhostTint;
        material.emissive += kGhostGlow;
        renderer->castShadows = false;
    }
    ghost.addComponent<GhostCar>().track = track;
    return ghost;
}

}  // namespace content
