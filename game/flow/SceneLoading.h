#pragma once
// The loading rule of both scenes: after 2 s of real time (so it works from a paused game), load the
// target in the background with its activation held, let the bar follow the load's progress, and let
// the scene in once the load reports 0.9.

#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/SceneManager.h"

namespace engine::ui {
class UiImage;
}

// The scene loader reports a held load's progress up to its hold point and no further, so the rule
// lets the scene in exactly there: a higher threshold would keep every load on its loading screen.
inline constexpr float kLoadReadyProgress = engine::SceneManager::kHeldProgress;

// The game's scenes: the driving scene must sit at build index 1, since going on to the next level
// loads it by that index.
inline constexpr const char* kMenuSceneName = "Garage Car New";
inline constexpr const char* kDrivingSceneName = "CarParking";
inline constexpr int kDrivingSceneIndex = 1;

// `begin` starts the background load; the handle is kept in `*handle` (the owner's field).
engine::Routine loadBehindBar(std::function<std::shared_ptr<engine::AsyncLoad>()> begin,
                              engine::Ref<engine::ui::UiImage> bar, std::shared_ptr<engine::AsyncLoad>* handle);
