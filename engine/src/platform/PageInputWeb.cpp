#include "platform/PageInput.h"

#include <emscripten.h>

#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"

extern "C" {

// One press of the back key: pressed and released at once; the input system lets the game see the
// press in one frame and the release in the next.
EMSCRIPTEN_KEEPALIVE void engine_page_back_pressed() {
    if (!engine::InputSystem::current()) return;
    engine::Input::injectKey(engine::Key::Escape, true);
    engine::Input::injectKey(engine::Key::Escape, false);
}

// Where gravity points in the screen's frame, in g, as Input::acceleration() reads it.
EMSCRIPTEN_KEEPALIVE void engine_page_tilt(float x, float y, float z) {
    if (!engine::InputSystem::current()) return;
    engine::Input::injectAcceleration(engine::Vec3(x, y, z));
}
}

namespace engine::page_input {

void listen() {
    EM_ASM({
        if (typeof window === 'undefined') return;  // run by node (the examples): no page
        Module.backKey.listen(Module._engine_page_back_pressed);
        Module.tilt.listen(Module._engine_page_tilt);
    });
}

void listenForSight() {
    EM_ASM({
        if (typeof window !== 'undefined') Module.pageSight.listen(Module._engine_page_shown);
    });
}

void leavePage() {
    EM_ASM({
        if (typeof window !== 'undefined') Module.backKey.leavePage();
    });
}

}  // namespace engine::page_input
