/*
 * Switches on the one object in a row that matches the last claimed day.
 */
#include "rewards/RewardChild.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "profile/PrefKeys.h"

void RewardChild::start() { refresh(); }

void RewardChild::refresh() {
    const int32_t v = engine::Prefs::getInt(PrefKeys::LastReward, 0);
    engine::Log::debug(std::to_string(v));
    for (const auto& object : arr)
        if (object) object->setActive(false);
    // The sign is tested before the cast, which would turn -1 into a huge index.
    const size_t shown = v >= 0 && static_cast<size_t>(v) < arr.size() ? static_cast<size_t>(v) : 0;
    if (shown < arr.size() && arr[shown]) arr[shown]->setActive(true);
}
