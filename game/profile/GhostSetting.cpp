/*
 * Saves the ghost switch as 1 or 0, reading any nonzero value as shown.
 */
#include "profile/GhostSetting.h"

#include "engine/core/Engine.h"
#include "profile/PrefKeys.h"

namespace GhostSetting {

bool shown() { return engine::Prefs::getInt(PrefKeys::Ghosts, PrefKeys::GhostsDefault) != 0; }

void setShown(bool shown) { engine::Prefs::setInt(PrefKeys::Ghosts, shown ? 1 : 0); }

}  // namespace GhostSetting
