#pragma once
// The driving scene's screens: the driving controls (four schemes), the pause panel, the result
// panels, the loading screen, the tutorial, the reward popups and the finished-all-levels panel, each
// wired to the flow controller and named after its field or the operation it triggers.

namespace engine {
class World;
}
class UIController;

namespace content {

void buildDrivingUi(engine::World& world, UIController& flow);

}  // namespace content
