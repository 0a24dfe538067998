#pragma once
// The effects preview: every effect of the game in a row of one, a grid under them, the camera looking
// at the spot where they play, and the controls along the bottom of the screen.

namespace engine {
class World;
}

namespace content {

void buildEffectsPreviewScene(engine::World& world);

}  // namespace content
