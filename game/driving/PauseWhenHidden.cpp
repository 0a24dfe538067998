/*
 * Answers the move to the background with one press of the pause button, if it takes clicks.
 */
#include "driving/PauseWhenHidden.h"

#include "engine/ui/Button.h"

void PauseWhenHidden::onApplicationPause(bool paused) {
    if (!paused || !pauseButton) return;
    if (pauseButton->acceptsClicks()) pauseButton->click();
}
