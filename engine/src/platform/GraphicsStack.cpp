/*
 * Brings up SDL's video, a window with its GL context and the renderer, each needing the one
 * before, and takes them down in reverse. The renderer is made last, so isOpen(), which tests it
 * alone, vouches for all three. A failed open() leaves nothing half-built, so it can be called
 * again.
 */
#include "platform/GraphicsStack.h"

#include "engine/core/Image.h"

namespace engine {

GraphicsStack::~GraphicsStack() { close(); }

bool GraphicsStack::open(const char* driver, const WindowSettings& settings, const std::vector<GlDialect>& dialects,
                         std::string& error) {
    if (isOpen()) return true;
    if (!video_.start(driver, error)) return false;
    window_ = Window::open(settings, dialects, error);
    if (!window_) {
        close();
        return false;
    }
    renderer_ = Renderer::create(window_->context().dialect(), error);
    if (!renderer_) {
        close();
        return false;
    }
    updateSize();
    return true;
}

// Also works on a half-built stack: resetting a null pointer does nothing, and stop() returns at
// once if the video never started.
void GraphicsStack::close() {
    // The renderer's GL objects go while their context is still there.
    renderer_.reset();
    window_.reset();
    video_.stop();
}

// Needs an open stack, since both pointers are used unchecked.
void GraphicsStack::updateSize() {
    int w = 0, h = 0, dw = 0, dh = 0;
    window_->size(w, h);
    window_->drawableSize(dw, dh);
    renderer_->setSize(dw, dh, w, h);
}

bool GraphicsStack::capture(Image& out, std::string& error) {
    if (!isOpen()) {
        error = "nothing to draw on";
        return false;
    }
    window_->context().makeCurrent();
    renderer_->drawFrame();
    renderer_->readPixels(out);
    return true;
}

std::string GraphicsStack::description() const {
    if (!isOpen()) return "closed";
    int w = 0, h = 0;
    window_->drawableSize(w, h);
    return std::to_string(w) + "x" + std::to_string(h) + ", " + window_->context().description();
}

}  // namespace engine
