#include "platform/PageInput.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/UiSystem.h"

extern "C" {

// One press of the back key: pressed and released at once; the input system lets the game see the
// press in one frame and the release in the next.
EMSCRIPTEN_KEEPALIVE void engine_page_back_pressed() {
    if (!engine::InputSystem::current()) return;
    engine::Input::injectKey(engine::Key::Escape, true);
    engine::Input::injectKey(engine::Key::Escape, false);
}

// The page's safe area (CSS's safe-area-inset-*, in CSS pixels): the UI is laid out inside it.
EMSCRIPTEN_KEEPALIVE void engine_page_safe_area(float left, float top, float right, float bottom) {
    if (!engine::Engine::running()) return;
    auto* ui = engine::ui::UiSystem::of(engine::Engine::current());
    double cssWidth = 0.0, cssHeight = 0.0;
    const glm::ivec2 window = engine::Input::windowSize();
    if (!ui || emscripten_get_element_css_size("#canvas", &cssWidth, &cssHeight) != EMSCRIPTEN_RESULT_SUCCESS ||
        cssWidth <= 0.0 || cssHeight <= 0.0 || window.x <= 0 || window.y <= 0)
        return;
    const float sx = static_cast<float>(window.x / cssWidth), sy = static_cast<float>(window.y / cssHeight);
    ui->setSafeArea({left * sx, top * sy, right * sx, bottom * sy});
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
        Module.safeArea.listen(Module._engine_page_safe_area);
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
