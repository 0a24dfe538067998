/*
 * Reads and changes the saved coin balance, and passes each change made by add() to the running
 * scene's watchers.
 */
#include "profile/Coins.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/World.h"
#include "profile/PrefKeys.h"

namespace Coins {

int32_t balance() { return engine::Prefs::getInt(PrefKeys::Coins, 0); }

int32_t add(int64_t amount) {
    const int64_t sum = static_cast<int64_t>(balance()) + amount;
    const auto saved = static_cast<int32_t>(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX));
    engine::Prefs::setInt(PrefKeys::Coins, saved);
    // Follows the save, so a watcher that calls balance() already gets the new amount.
    if (engine::Engine::running())
        for (BalanceWatcher* watcher : engine::Engine::current().world().findObjectsOfType<BalanceWatcher>())
            watcher->balanceChanged(saved);
    return saved;
}

}  // namespace Coins
