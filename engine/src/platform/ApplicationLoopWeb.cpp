#include "engine/Application.h"

// The browser's loop: the page runs one frame per animation frame (requestAnimationFrame) and hands
// control back to the browser in between, which shows the picture and delivers the input then. Nothing
// here may block or sleep: a page that does not return is frozen.

#include <emscripten.h>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Renderer.h"
#include "engine/ScriptRunner.h"
#include "platform/GraphicsStack.h"

namespace engine {

namespace {
struct RunningGame {
    Application* application = nullptr;
    Engine* engine = nullptr;
};

void animationFrame(void* argument) {
    auto& running = *static_cast<RunningGame*>(argument);
    if (running.engine->quitRequested()) {
        emscripten_cancel_main_loop();
        running.application->finishRun(*running.engine);
        return;
    }
    running.application->frame(*running.engine);
}
}  // namespace

int Application::run(Engine& engine, const ScriptRunner* script) {
    // A script's commands run their frames in a loop of their own, which a page cannot do.
    if (script) {
        Log::error("automation scripts do not run in the browser; run them on the desktop build");
        return 1;
    }
    stack_->renderer().setCheckErrors(false);
    startRun(engine);
    static RunningGame running;
    running = {this, &engine};
    // Never returns. Emscripten leaves the caller's stack as it is (no destructor runs, the stack
    // pointer stays below it), so what the caller made for the game lives as long as the page.
    emscripten_set_main_loop_arg(animationFrame, &running, 0, true);
    return 0;
}

// The browser paces the frames: one per animation frame, none while the page is hidden.
void Application::pace(bool, double) {}

}  // namespace engine
