#include "platform/SdlVideo.h"

#include <SDL.h>

#include <cstdlib>
#include <cstring>
#include <optional>

#include "engine/core/StartupTrace.h"

namespace engine {
namespace {

// SDL opens the X input method as its video starts, and Xlib's method then parses the locale's whole
// compose table: thousands of lines in a UTF-8 locale, a tenth of the game's start. The table only
// combines keys into typed text, and the engine takes no typed text (keys reach it as key events
// either way), so the method gets none: a compose file named but impossible to open leaves it empty.
// The variable is the user's again once the video has started, for any program the game opens.
// An engine that takes typed text must drop this.
class WithoutComposeTable {
public:
    WithoutComposeTable() {
        if (const char* own = std::getenv(kVariable)) own_ = own;
        setenv(kVariable, "", 1);
    }
    ~WithoutComposeTable() {
        if (own_) setenv(kVariable, own_->c_str(), 1);
        else unsetenv(kVariable);
    }
    WithoutComposeTable(const WithoutComposeTable&) = delete;
    WithoutComposeTable& operator=(const WithoutComposeTable&) = delete;

private:
    static constexpr const char* kVariable = "XCOMPOSEFILE";
    std::optional<std::string> own_;
};

int initVideoSubsystem() {
    const WithoutComposeTable noComposeTable;
    return SDL_InitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace

SdlVideo::~SdlVideo() { stop(); }

bool SdlVideo::start(const char* driver, std::string& error) {
    if (started_) return true;
    const bool alreadyRunning = SDL_WasInit(SDL_INIT_VIDEO) != 0;
    if (driver && !alreadyRunning) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, driver, SDL_HINT_OVERRIDE);
    const int status = initVideoSubsystem();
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
