/*
 * Turns rows of object names into a BackKey component that points at the live objects. The scene's
 * objects must exist before the call, since names are looked up once, here. Rows keep their given
 * order.
 */
#include "BackLayers.h"

#include <cassert>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "frontend/BackKey.h"

namespace content {

namespace {

using engine::GameObject;

GameObject* findAnywhere(engine::World& world, std::string_view name) {
    // With duplicate names the first live object wins.
    for (GameObject* object : world.liveObjects())
        if (object->name() == name) return object;
    return nullptr;
}

}  // namespace

void addBackKey(engine::World& world, const std::vector<BackLayer>& layers) {
    auto& key = world.createObject("BackKey").addComponent<BackKey>();
    for (const BackLayer& layer : layers) {
        GameObject* open = findAnywhere(world, layer.open);
        assert(open && "a back layer names an object the scene does not build");
        if (!open) continue;
        BackKey::Layer wired{open, {}};
        if (!layer.close.empty()) {
            // Searched only below the layer's own object, so several layers can use the same close
            // name.
            GameObject* close = open->findDescendant(layer.close);
            auto* button = close ? close->getComponent<engine::ui::Button>() : nullptr;
            assert(button && "a back layer's close control must be a button inside the layer");
            wired.close = button;
        }
        key.layers.push_back(wired);
    }
}

}  // namespace content
