/*
 * Runs an engine under a script, or for a fixed time when there is none, then shuts it down; also
 * picks the folder for stored data.
 */
#include "engine/core/HeadlessLoop.h"

#include <SDL.h>

#include "engine/core/Engine.h"
#include "engine/core/ScriptRunner.h"

namespace engine {

int runHeadless(Engine& engine, const ScriptRunner* script, double secondsWithoutScript,
                const std::function<void()>& afterFrame) {
    ScriptContext context(engine, [&engine, &afterFrame] {
        engine.runFrame();
        if (afterFrame) afterFrame();
    });
    int status = 0;
    if (script)
        status = script->run(context);
    else
        context.runFor(secondsWithoutScript);
    engine.shutdown();
    return status;
}

std::filesystem::path defaultDataDir() {
    char* path = SDL_GetPrefPath("StuntHaul", "stunthaul");
    if (!path) return std::filesystem::current_path() / "stunthaul-data";
    std::filesystem::path dir(path);
    // The path is copied into dir first, because SDL_free releases the string SDL returned.
    SDL_free(path);
    return dir;
}

}  // namespace engine
