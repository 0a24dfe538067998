/*
 * Arms a hook that counts down the store's commits and raises SIGKILL at the chosen one; an unset,
 * unparsable or below-one setting installs no hook.
 */
#include "CommitKill.h"

#include <csignal>
#include <cstdlib>

#include "engine/core/PreferenceStore.h"
#include "engine/core/Script.h"

void stopBeforeCommitWhenAsked(engine::PreferenceStore& prefs) {
    const char* setting = std::getenv("STUNTHAUL_KILL_BEFORE_COMMIT");
    const auto commit = setting ? engine::parseInt32(setting) : std::nullopt;
    if (!commit || *commit < 1) return;
    prefs.setBeforeCommit([remaining = *commit]() mutable {
        if (--remaining == 0) std::raise(SIGKILL);
    });
}
