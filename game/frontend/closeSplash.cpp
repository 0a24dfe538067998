#include "frontend/closeSplash.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "frontend/MainMenuController.h"

void closeSplash::start() {
    engine::Time::setTimeScale(1.0);
    if (firstTime) {
        if (mc) mc->gameObject().setActive(true);
        gameObject().setActive(false);
    }
}

// Only hides the splash: the scene keeps the menu controller's object shown behind it.
void closeSplash::closeSplashScreen() {
    gameObject().setActive(false);
    firstTime = true;
}
