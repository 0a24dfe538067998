#pragma once
// What drawing needs, in the order it is brought up: SDL's video, a window with its GL context, and
// the renderer on that context. Shared by the game's window and the offscreen context of headless
// screenshots.

#include <memory>
#include <string>
#include <vector>

#include "engine/render/GlDialect.h"
#include "engine/render/Renderer.h"
#include "platform/SdlVideo.h"
#include "platform/Window.h"

namespace engine {

struct Image;

class GraphicsStack {
public:
    GraphicsStack() = default;
    ~GraphicsStack();
    GraphicsStack(const GraphicsStack&) = delete;
    GraphicsStack& operator=(const GraphicsStack&) = delete;

    // `driver`: null for SDL's choice, "offscreen" to draw without a display.
    bool open(const char* driver, const WindowSettings& settings, const std::vector<GlDialect>& dialects,
              std::string& error);
    void close();
    bool isOpen() const { return renderer_ != nullptr; }

    Window& window() const { return *window_; }
    Renderer& renderer() const { return *renderer_; }
    // Tells the renderer the window's current sizes.
    void updateSize();
    // Draws the current state and reads it back.
    bool capture(Image& out, std::string& error);
    // "1280x720, OpenGL ES 3.2 Mesa ... (llvmpipe ...)"
    std::string description() const;

private:
    SdlVideo video_;
    std::unique_ptr<Window> window_;
    std::unique_ptr<Renderer> renderer_;
};

}  // namespace engine
