#pragma once
// Wires a scene's back key: one layer a row, topmost first, by the names the scene gave its objects.

#include <string_view>
#include <vector>

namespace engine {
class World;
}

namespace content {

struct BackLayer {
    std::string_view open;   // the object whose being shown makes the layer the one Back acts on
    std::string_view close;  // the button inside it that Back presses; empty: Back does nothing there
};

// Adds a BackKey to the scene. Every named object must exist (a misspelt name asserts).
void addBackKey(engine::World& world, const std::vector<BackLayer>& layers);

}  // namespace content
