#pragma once
// The loop without a window or audio device: frames at a fixed step of simulated real time, as fast
// as the machine runs them. With a script, the script drives the frames; without one, the loop runs
// for a given stretch of simulated time.

#include <filesystem>
#include <functional>

namespace engine {

class Engine;
class ScriptRunner;

// A page in the browser cannot run this loop: it runs its frames without returning to the browser,
// which freezes the page until it ends.
#if defined(__EMSCRIPTEN__)
inline constexpr bool kHeadlessLoopRuns = false;
#else
inline constexpr bool kHeadlessLoopRuns = true;
#endif

// Returns the exit status: the script's, or 0. Delivers the application-quit callbacks at the end.
// `afterFrame`, when given, runs after every frame (a narration of what happens).
int runHeadless(Engine& engine, const ScriptRunner* script, double secondsWithoutScript,
                const std::function<void()>& afterFrame = {});

// The per-user folder for saved state (SDL's preference path), or the working folder if there is none.
std::filesystem::path defaultDataDir();

}  // namespace engine
