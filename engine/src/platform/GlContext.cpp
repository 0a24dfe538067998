/*
 * Wraps the making, use and deletion of an SDL GL context. prepareAttributes fills SDL's global
 * settings, the window is then made from them, and create asks that window for a context. The
 * constructor takes over a context that already exists, so a GlContext object always holds one.
 */
#include "platform/GlContext.h"

#include "platform/GlApi.h"

namespace engine {

void GlContext::prepareAttributes(GlDialect dialect) {
    // The attributes are global to SDL, so whatever an earlier attempt set is cleared first.
    SDL_GL_ResetAttributes();
    const bool es = dialect == GlDialect::Es30;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, es ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, es ? 0 : 3);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
}

std::unique_ptr<GlContext> GlContext::create(SDL_Window* window, GlDialect dialect, std::string& error) {
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) {
        error = std::string(glDialectName(dialect)) + ": " + SDL_GetError();
        return nullptr;
    }
    return std::unique_ptr<GlContext>(new GlContext(window, context, dialect));
}

GlContext::GlContext(SDL_Window* window, SDL_GLContext context, GlDialect dialect)
    : window_(window), context_(context), dialect_(dialect) {
    // glGetString answers only for a current context, so this must come before the two queries; a
    // null answer is shown as "?".
    SDL_GL_MakeCurrent(window_, context_);
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    description_ = std::string(version ? version : "?") + " (" + (renderer ? renderer : "?") + ")";
}

GlContext::~GlContext() { SDL_GL_DeleteContext(context_); }

void GlContext::makeCurrent() const { SDL_GL_MakeCurrent(window_, context_); }

// SDL applies the interval to the context that is current, so this one has to be current when it
// is called.
bool GlContext::setVsync(bool on) const { return SDL_GL_SetSwapInterval(on ? 1 : 0) == 0; }

}  // namespace engine
