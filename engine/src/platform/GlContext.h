#pragma once
// A GL context of one dialect on an SDL window. The dialect's attributes must be set before the window
// is made (EGL picks its surface format then), so a window is made per dialect tried.

#include <SDL.h>

#include <memory>
#include <string>

#include "engine/render/GlDialect.h"

namespace engine {

class GlContext {
public:
    // Sets SDL's GL attributes for windows made after this call.
    static void prepareAttributes(GlDialect dialect);
    // Null (with SDL's reason) if the window's GL cannot make a context of that dialect.
    static std::unique_ptr<GlContext> create(SDL_Window* window, GlDialect dialect, std::string& error);
    ~GlContext();
    GlContext(const GlContext&) = delete;
    GlContext& operator=(const GlContext&) = delete;

    GlDialect dialect() const { return dialect_; }
    // GL_VERSION and GL_RENDERER, e.g. "OpenGL ES 3.2 Mesa 22.3.6 (llvmpipe ...)".
    const std::string& description() const { return description_; }
    void makeCurrent() const;
    // Vsync; false when the driver refuses, which is not an error (the loop then paces itself).
    bool setVsync(bool on) const;

private:
    GlContext(SDL_Window* window, SDL_GLContext context, GlDialect dialect);
    SDL_Window* window_;
    SDL_GLContext context_;
    GlDialect dialect_;
    std::string description_;
};

}  // namespace engine
