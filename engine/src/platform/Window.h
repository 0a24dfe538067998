#pragma once
// An SDL window with its GL context: resizable, with a fullscreen toggle, and aware that on high-DPI
// screens its framebuffer (drawable) has more pixels than its size in window units.

#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/GlDialect.h"
#include "platform/GlContext.h"

namespace engine {

struct WindowSettings {
    std::string title;
    int width = 1280;
    int height = 720;
    bool hidden = false;  // offscreen drawing
    bool fullscreen = false;
};

class Window {
public:
    // Tries the dialects in order; null with every reason when none gives a context.
    static std::unique_ptr<Window> open(const WindowSettings& settings, const std::vector<GlDialect>& dialects,
                                        std::string& error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    SDL_Window* handle() const { return window_; }
    uint32_t id() const { return SDL_GetWindowID(window_); }
    GlContext& context() const { return *context_; }

    void size(int& width, int& height) const { SDL_GetWindowSize(window_, &width, &height); }
    void drawableSize(int& width, int& height) const { SDL_GL_GetDrawableSize(window_, &width, &height); }
    bool minimized() const { return (SDL_GetWindowFlags(window_) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0; }
    // Desktop-sized borderless fullscreen and back; no mode switch, so it is instant and safe.
    void toggleFullscreen();
    bool fullscreen() const { return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0; }
    void swap() const { SDL_GL_SwapWindow(window_); }
    // The display's refresh rate, or 60 when it does not say.
    int refreshRate() const;

private:
    Window(SDL_Window* window, std::unique_ptr<GlContext> context);
    SDL_Window* window_;
    std::unique_ptr<GlContext> context_;
    int windowedWidth_ = 0, windowedHeight_ = 0;  // the size to go back to from fullscreen
};

}  // namespace engine
