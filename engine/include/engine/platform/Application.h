#pragma once
// The windowed game loop: a resizable window with a GL context (OpenGL ES 3.0 first, then GL 3.3 core,
// or as STUNTHAUL_GL says), SDL's events read every frame and handed to the input system, the engine's
// frame drawn by the renderer and shown, paced to the display's refresh (vsync where the driver offers
// it, else sleeping to the same rate, 60 Hz by default). A frame whose picture would repeat the one on
// screen is neither drawn nor swapped, so a screen at rest costs little more than the game's logic. F11 and Alt+Enter toggle fullscreen; closing
// the window asks the engine to quit; minimised, the application is paused (Engine::setApplicationPaused:
// a level shows its pause panel), draws nothing and wakes only 20 times a second. In the browser the window is the page's canvas and the browser's animation
// frame runs the frames instead (platform/ApplicationLoopWeb.cpp): run() never returns there.
//
//   engine::Application app;
//   std::string why;
//   if (!app.open({}, why)) { /* no display: run headless */ }
//   engine::Engine engine;             // the real clock
//   return app.run(engine, nullptr);   // until quit
//
// Open it before making the engine: the engine's clock should be the monotonic one when windowed.

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/GlDialect.h"
#include "engine/render/Screenshot.h"

namespace engine {

class Engine;
class GraphicsStack;
class Renderer;
class ScriptRunner;

struct WindowConfig {
    std::string title = "Stunt Haul";
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    bool vsync = true;
    std::vector<GlDialect> dialects = glDialectsFromEnvironment();
};

class Application final : public FrameSource {
public:
    Application();
    ~Application() override;
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Opens the window; false with the reason when there is no display or no usable GL.
    bool open(const WindowConfig& config, std::string& error);
    bool isOpen() const;
    void close();

    // Runs frames on `engine` until it is asked to quit or, with a script, until the script ends; then
    // delivers the application-quit callbacks. Returns the exit status (the script's, or 0).
    int run(Engine& engine, const ScriptRunner* script);
    // One frame: events, the engine's frame (drawn in its render phase), the swap, the pause to pace.
    void frame(Engine& engine);
    // The ends of run(): the renderer joins the engine; the application-quit callbacks, the renderer
    // leaves. In the browser run() hands the frames to the page and never returns.
    void startRun(Engine& engine);
    void finishRun(Engine& engine);

    // Null until open.
    Renderer* renderer() const;
    // "1280x720, OpenGL ES 3.2 Mesa ... (llvmpipe ...)", or "closed".
    std::string description() const;
    bool vsync() const { return vsync_; }

    bool capture(Image& out, std::string& error) override;
    void setUiLayer(UiLayer* layer) override;
    void setResolutionScale(float scale) override;

private:
    using Clock = std::chrono::steady_clock;
    void pumpEvents(Engine& engine);
    // The browser's run of an automation script (the desktop's is part of run()).
    int runScript(Engine& engine, const ScriptRunner& script);
    void sizeChanged();
    void pace(bool shown, double swapSeconds);

    std::unique_ptr<GraphicsStack> stack_;
    UiLayer* uiLayer_ = nullptr;
    float resolutionScale_ = 1.0f;
    bool vsync_ = false;
    bool inputDevicesOpen_ = false;
    bool firstFrameShown_ = false;
    double period_ = 1.0 / 60.0;
    Clock::time_point nextFrame_{};
};

}  // namespace engine
