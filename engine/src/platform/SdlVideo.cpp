#include "platform/SdlVideo.h"

#include <SDL.h>

#include <cstring>

#include "engine/core/StartupTrace.h"

namespace engine {

SdlVideo::~SdlVideo() { stop(); }

bool SdlVideo::start(const char* driver, std::string& error) {
    if (started_) return true;
    const bool alreadyRunning = SDL_WasInit(SDL_INIT_VIDEO) != 0;
    if (driver && !alreadyRunning) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, driver, SDL_HINT_OVERRIDE);
    const int status = SDL_InitSubSystem(SDL_INIT_VIDEO);
    // The override is for this start only: a later window should get SDL's own choice again.
    if (driver && !alreadyRunning) SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (status != 0) {
        error = SDL_GetError();
        if (error.empty()) error = "SDL cannot start its video subsystem";
        return false;
    }
    started_ = true;
    startup::mark("SDL video started");
    return true;
}

void SdlVideo::stop() {
    if (!started_) return;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    started_ = false;
}

}  // namespace engine
