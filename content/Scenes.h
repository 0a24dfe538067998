#pragma once
// The game's scenes, registered in build order: the menu at 0, the driving scene at 1, the effects
// preview at 2.

#include <string_view>

#include "flow/SceneLoading.h"

namespace engine {
class SceneManager;
}

namespace content {

inline constexpr std::string_view MenuScene = kMenuSceneName;
inline constexpr std::string_view DrivingScene = kDrivingSceneName;
inline constexpr std::string_view EffectsPreviewScene = "Effects Preview";

void registerScenes(engine::SceneManager& scenes);

}  // namespace content
