#pragma once
// Whether a level shows the ghost of its best run, as the player set it in the settings ("Ghosts",
// on unless turned off). The best runs are recorded either way, so turning it on again shows them.

namespace GhostSetting {

bool shown();
void setShown(bool shown);

}  // namespace GhostSetting
