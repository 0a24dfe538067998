#include "engine/platform/Application.h"

// The desktop's loop: frames one after another on this thread, paced to the display by vsync or by
// sleeping.

#include <thread>

#include "engine/core/Engine.h"
#include "engine/core/ScriptRunner.h"

namespace engine {

namespace {
// While minimised the game keeps its time going at this rate without drawing.
constexpr double kMinimisedPeriod = 1.0 / 20.0;
}  // namespace

int Application::run(Engine& engine, const ScriptRunner* script) {
    startRun(engine);
    nextFrame_ = Clock::now();
    int status = 0;
    if (script) {
        ScriptContext context(engine, [this, &engine] { frame(engine); });
        status = script->run(context);
    } else {
        while (!engine.quitRequested()) frame(engine);
    }
    finishRun(engine);
    return status;
}

void Application::pace(bool shown, double swapSeconds) {
    const double period = shown ? period_ : kMinimisedPeriod;
    const auto step = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(period));
    const Clock::time_point now = Clock::now();
    // A swap that waited for a good part of a refresh was paced by vsync; sleeping too would halve
    // the rate. One that returned at once (a refused or ignored interval, as under Xvfb) needs the sleep.
    // A frame that repeated the last picture was not swapped and is paced by sleeping alike.
    const bool pacedBySwap = vsync_ && shown && swapSeconds > period * 0.25;
    nextFrame_ += step;
    if (pacedBySwap || nextFrame_ < now - step) {
        // In step with the display, or too far behind to catch up: start the timeline again from now.
        nextFrame_ = now;
        return;
    }
    if (now < nextFrame_) std::this_thread::sleep_until(nextFrame_);
}

}  // namespace engine
