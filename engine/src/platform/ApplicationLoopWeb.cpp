#include "engine/platform/Application.h"

// The browser's loop: the page runs one frame per animation frame (requestAnimationFrame) and hands
// control back to the browser in between, which shows the picture and delivers the input then. Nothing
// here may block or sleep: a page that does not return is frozen.

#include <emscripten.h>
#include <emscripten/html5.h>

#include <string>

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
    bool loopPaused = false;
};
RunningGame running;

void animationFrame(void*) {
    if (running.engine->quitRequested()) {
        emscripten_cancel_main_loop();
        running.application->finishRun(*running.engine);
        page_input::leavePage();
        return;
    }
    running.application->frame(*running.engine);
}

// The page out of the player's sight is the game in the background: it is told (a level pauses), and
// the loop stops until the page is back, so nothing is drawn that no one sees.
void pageShown(bool shown) {
    if (!running.engine || shown == !running.loopPaused) return;
    running.loopPaused = !shown;
    if (!shown) {
        running.engine->setApplicationPaused(true);
        emscripten_pause_main_loop();
        return;
    }
    if (Renderer* renderer = running.application->renderer()) renderer->redrawNext();
    running.engine->setApplicationPaused(false);
    emscripten_resume_main_loop();
}

// A browser may take the page's WebGL context away (memory pressure, a GPU reset) and give it back
// later, but only to a page that says, by preventing the default of the loss, that it will make its
// GPU resources again. Frames run on meanwhile (the game goes on), drawing nothing.
EM_BOOL contextLost(int, const void*, void*) {
    if (Renderer* renderer = running.application->renderer()) renderer->contextLost();
    Log::info("the page's WebGL context is lost; drawing stops until the browser gives it back");
    EM_ASM({ Module.contextLosses = (Module.contextLosses || 0) + 1; });
    return EM_TRUE;
}

EM_BOOL contextRestored(int, const void*, void*) {
    Renderer* renderer = running.application->renderer();
    if (!renderer) return EM_TRUE;
    std::string error;
    if (!renderer->contextRestored(error)) {
        Log::error("the page's WebGL context came back, but the renderer cannot start on it: " + error);
        return EM_TRUE;
    }
    Log::info("the page's WebGL context is back; its resources are made again");
    EM_ASM({ Module.contextRestores = (Module.contextRestores || 0) + 1; });
    return EM_TRUE;
}
}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void engine_page_shown(int shown) { pageShown(shown != 0); }

// A phone's browser gives the page its screen at the device's pixel ratio (a 780x360 screen at 3 is
// 2340x1080, 2.5 million pixels): the scene is drawn at no more pixels than 960x540 has (a little
// more than one a CSS pixel there) and stretched over it. At 1280x720's count SwiftShader drew the
// levels at about 40 frames a second on that screen, at 960x540's 45 to 49.
constexpr int kScenePixelLimit = 960 * 540;

int Application::run(Engine& engine, const ScriptRunner* script) {
    stack_->renderer().setCheckErrors(false);
    stack_->renderer().setScenePixelLimit(kScenePixelLimit);
    page_input::listen();
    running = {this, &engine};
    emscripten_set_webglcontextlost_callback("#canvas", nullptr, true, contextLost);
    emscripten_set_webglcontextrestored_callback("#canvas", nullptr, true, contextRestored);
    if (script) return runScript(engine, *script);
    startRun(engine);
    // A script's run is the test's to pace: only the player's page pauses out of sight.
    page_input::listenForSight();
    // Never returns. Emscripten leaves the caller's stack as it is (no destructor runs, the stack
    // pointer stays below it), so what the caller made for the game lives as long as the page.
    emscripten_set_main_loop_arg(animationFrame, nullptr, 0, true);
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
