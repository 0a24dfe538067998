#pragma once
// Drawing without a display: a GL context on SDL's "offscreen" video driver (EGL, no X), made the first
// time a frame is asked for. Headless runs use it for `screenshot`; tests use it to check pixels.

#include <memory>
#include <string>
#include <vector>

#include "engine/render/GlDialect.h"
#include "engine/render/Screenshot.h"

namespace engine {

class GraphicsStack;
class Renderer;

class OffscreenGraphics final : public FrameSource {
public:
    explicit OffscreenGraphics(int width = 1280, int height = 720,
                               std::vector<GlDialect> dialects = glDialectsFromEnvironment());
    ~OffscreenGraphics() override;
    OffscreenGraphics(const OffscreenGraphics&) = delete;
    OffscreenGraphics& operator=(const OffscreenGraphics&) = delete;

    // Opens the context now; capture() opens it on first use anyway. False (with why) if the machine
    // cannot make one.
    bool open(std::string& error);
    // Null until open.
    Renderer* renderer() const;
    // "1280x720, OpenGL ES 3.2 Mesa ... (llvmpipe ...)", or "closed".
    std::string description() const;

    bool capture(Image& out, std::string& error) override;
    void setUiLayer(UiLayer* layer) override;
    void setResolutionScale(float scale) override;

private:
    int width_, height_;
    std::vector<GlDialect> dialects_;
    UiLayer* uiLayer_ = nullptr;
    float resolutionScale_ = 1.0f;
    std::unique_ptr<GraphicsStack> stack_;
};

}  // namespace engine
