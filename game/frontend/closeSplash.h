#pragma once
// The splash screen, once per run of the application: on the first entry to the menu it stays up until
// the scene closes it; on every later entry (back from a level) it is skipped at once.

#include "engine/core/Component.h"

class MainMenuController;

class closeSplash : public engine::Behaviour<closeSplash> {
public:
    engine::Ref<MainMenuController> mc;
    // Set once the splash has been closed in this run; never reset while the application runs.
    static inline bool firstTime = false;

    void start() override;
    void closeSplashScreen();
};
