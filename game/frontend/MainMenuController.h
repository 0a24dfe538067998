#pragma once
// The menu scene's controller. Its two class-level flags live for the whole run: the driving scene
// sets them before it leaves, and the menu reads them when it starts.

#include "engine/Component.h"

class MainMenuController : public engine::Behaviour<MainMenuController> {
public:
    static inline bool isMainMenu = false;
    static inline bool anim = false;
};
