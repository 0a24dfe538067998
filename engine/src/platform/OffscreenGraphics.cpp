/*
 * Draws pictures without a display, on a graphics stack that the first open() or capture() brings
 * up with a hidden window. The UI layer and resolution scale are remembered here, so they can be
 * set before that stack exists. open() hands them to the new renderer, and later changes go
 * straight to it.
 */
#include "engine/platform/OffscreenGraphics.h"

#include "engine/core/Log.h"
#include "platform/GraphicsStack.h"

namespace engine {

OffscreenGraphics::OffscreenGraphics(int width, int height, std::vector<GlDialect> dialects)
    : width_(width), height_(height), dialects_(std::move(dialects)) {}

OffscreenGraphics::~OffscreenGraphics() = default;

bool OffscreenGraphics::open(std::string& error) {
    if (stack_ && stack_->isOpen()) return true;
    // Built in a local and moved to stack_ only once open: a failure leaves stack_ unset, so the
    // next call tries again, and renderer() can take a non-null stack_ to have one.
    auto stack = std::make_unique<GraphicsStack>();
    WindowSettings settings;
    settings.title = "offscreen";
    settings.width = width_;
    settings.height = height_;
    settings.hidden = true;
    if (!stack->open("offscreen", settings, dialects_, error)) {
        error = "no offscreen GL context: " + error;
        return false;
    }
    stack->renderer().setUiLayer(uiLayer_);
    stack->renderer().setResolutionScale(resolutionScale_);
    stack_ = std::move(stack);
    Log::debug("drawing offscreen: " + stack_->description());
    return true;
}

Renderer* OffscreenGraphics::renderer() const { return stack_ ? &stack_->renderer() : nullptr; }

std::string OffscreenGraphics::description() const { return stack_ ? stack_->description() : "closed"; }

bool OffscreenGraphics::capture(Image& out, std::string& error) {
    if (!open(error)) return false;
    return stack_->capture(out, error);
}

void OffscreenGraphics::setUiLayer(UiLayer* layer) {
    uiLayer_ = layer;
    if (stack_) stack_->renderer().setUiLayer(layer);
}

void OffscreenGraphics::setResolutionScale(float scale) {
    resolutionScale_ = scale;
    if (stack_) stack_->renderer().setResolutionScale(scale);
}

}  // namespace engine
