#include "engine/platform/Application.h"

// The browser's loop: the page runs one frame per animation frame (requestAnimationFrame) and hands
// control back to the browser in between, which shows the picture and delivers the input then. Nothing
// here may block or sleep: a page that does not return is frozen.

#include <emscripten.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/ScriptRunner.h"
#include "engine/render/Renderer.h"
#include "platform/GraphicsStack.h"
#include "platform/PageInput.h"

namespace engine {

namespace {
// Only a page linked with asyncify (the scripted page, app/CMakeLists.txt) can wait inside a call:
// there a script's command waits for the next animation frame and goes on where it was.
EM_JS(int, pageWaitsInsideCalls, (), { return typeof Asyncify !== 'undefined' ? 1 : 0; });
EM_JS(void, waitForAnimationFrame, (), {
    Asyncify.handleSleep(function(wakeUp) { requestAnimationFrame(function() { wakeUp(); }); });
});

struct RunningGame {
    Application* application = nullptr;
    Engine* engine = nullptr;
};

void animationFrame(void* argument) {
    auto& running = *static_cast<RunningGame*>(argument);
    if (running.engine->quitRequested()) {
        emscripten_cancel_main_loop();
        running.application->finishRun(*running.engine);
        page_input::leavePage();
        return;
    }
    running.application->frame(*running.engine);
}
}  // namespace

int Application::run(Engine& engine, const ScriptRunner* script) {
    stack_->renderer().setCheckErrors(false);
    page_input::listen();
    if (script) return runScript(engine, *script);
    startRun(engine);
    static RunningGame running;
    running = {this, &engine};
    // Never returns. Emscripten leaves the caller's stack as it is (no destructor runs, the stack
    // pointer stays below it), so what the caller made for the game lives as long as the page.
    emscripten_set_main_loop_arg(animationFrame, &running, 0, true);
    return 0;
}

int Application::runScript(Engine& engine, const ScriptRunner& script) {
    // A script's commands run their frames in a loop of their own, which a plain page cannot do.
    if (!pageWaitsInsideCalls()) {
        Log::error("automation scripts run in the scripted page only (stunthaul-scripted.html)");
        return 1;
    }
    startRun(engine);
    ScriptContext context(engine, [this, &engine] {
        frame(engine);
        waitForAnimationFrame();
    });
    const int status = script.run(context);
    finishRun(engine);
    // For the page's scripts (tests/web): the run is over, with this exit status.
    EM_ASM({ Module.scriptStatus = $0; }, status);
    return status;
}

// The browser paces the frames: one per animation frame, none while the page is hidden.
void Application::pace(bool, double) {}

}  // namespace engine
