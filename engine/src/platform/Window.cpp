/*
 * Opens an SDL window with the first GL dialect that works, trying them in the order given. Each
 * attempt sets the attributes, makes a hidden window and then asks for a context, and a window
 * whose context fails is destroyed before the next attempt. The finished Window owns both and also
 * handles the fullscreen switch and the display's refresh rate.
 */
#include "platform/Window.h"

#include "engine/core/StartupTrace.h"

namespace engine {

std::unique_ptr<Window> Window::open(const WindowSettings& settings, const std::vector<GlDialect>& dialects,
                                     std::string& error) {
    std::string reasons;
    for (GlDialect dialect : dialects) {
        GlContext::prepareAttributes(dialect);
        // Shown only once a context exists, so a dialect that fails does not flash a window.
        uint32_t flags = SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | SDL_WINDOW_ALLOW_HIGHDPI;
        if (!settings.hidden) flags |= SDL_WINDOW_RESIZABLE;
        if (settings.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        SDL_Window* window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                              settings.width, settings.height, flags);
        std::string why;
        if (window) startup::mark("window made");
        if (!window) {
            why = std::string(glDialectName(dialect)) + ": " + SDL_GetError();
        } else if (auto context = GlContext::create(window, dialect, why)) {
            startup::mark("GL context made");
            if (!settings.hidden) SDL_ShowWindow(window);
            startup::mark("window shown");
            return std::unique_ptr<Window>(new Window(window, std::move(context)));
        } else {
            SDL_DestroyWindow(window);
        }
        // Each failure is kept, so if no dialect works the error names them all, joined by "; ".
        // When a later one succeeds, the reasons are dropped and error is left untouched.
        reasons += (reasons.empty() ? "" : "; ") + why;
    }
    error = reasons.empty() ? "no GL dialect to try" : reasons;
    return nullptr;
}

Window::Window(SDL_Window* window, std::unique_ptr<GlContext> context)
    : window_(window), context_(std::move(context)) {}

Window::~Window() {
    // The context goes before the window it was made on; left to the member's own destructor, it
    // would be deleted after the window.
    context_.reset();
    SDL_DestroyWindow(window_);
}

void Window::toggleFullscreen() {
    if (!fullscreen()) {
        // The size is noted before the switch, since afterwards SDL would report the fullscreen
        // one.
        SDL_GetWindowSize(window_, &windowedWidth_, &windowedHeight_);
        SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
        return;
    }
    SDL_SetWindowFullscreen(window_, 0);
    // Without a window manager (Xvfb, kiosks) nothing restores the old size, so ask for it again.
    if (windowedWidth_ > 0 && windowedHeight_ > 0) SDL_SetWindowSize(window_, windowedWidth_, windowedHeight_);
}

int Window::refreshRate() const {
    SDL_DisplayMode mode;
    const int display = SDL_GetWindowDisplayIndex(window_);
    // SDL reports a rate of 0 when it does not know it. The fallback of 60 keeps the result
    // positive, which the application relies on when it divides by it to get the frame period.
    if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0)
        return mode.refresh_rate;
    return 60;
}

}  // namespace engine
