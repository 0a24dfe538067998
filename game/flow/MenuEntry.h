#pragma once
// How the menu opens the next time it loads. The driving scene sets these before it leaves (back to
// the menu: the main menu with its buttons at once; on to the next level: the garage's CarSelect),
// and the menu reads them when it starts; they live for the whole run. Kept here, apart from both
// scenes' controllers, so that neither scene's code reaches into the other's.

namespace flow {

struct MenuEntry {
    // true opens the main menu at start, false the CarSelect panel.
    static inline bool isMainMenu = true;
    // false pops the bottom buttons in after a lead (first entry), true at once (back from a level).
    static inline bool anim = false;
};

}  // namespace flow
