#pragma once
// One level driven headless in the shipped driving scene, as the tools that measure courses drive it:
// truck 0, the tutorial seen, on saved state of its own in memory, at 60 frames a second, the autopilot
// given `autodrive 400 ORDER` (ORDER empty: straight to the finish; "player attempts=3": the player
// model). `afterFrame` sees the engine after every frame.

#include <functional>
#include <string_view>

namespace engine {
class Engine;
}

void driveLevelHeadless(int level, std::string_view order, const std::function<void(engine::Engine&)>& afterFrame);
