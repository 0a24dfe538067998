#include "engine/platform/Application.h"

#include <SDL.h>

#include <cstdlib>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/StartupTrace.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Renderer.h"
#include "input/SdlInput.h"
#include "platform/GraphicsStack.h"

namespace engine {

namespace {
#if defined(__linux__) && !defined(__ANDROID__)
bool isSet(const char* name) {
    const char* value = std::getenv(name);
    return value && *value;
}
#endif

// Why there is surely no screen to open a window on, before SDL tries (and its Wayland attempt prints
// to stderr), or empty when there may be one.
std::string noDisplayBeforeStart() {
#if defined(__linux__) && !defined(__ANDROID__)
    if (!isSet("DISPLAY") && !isSet("WAYLAND_DISPLAY") && !isSet("SDL_VIDEODRIVER"))
        return "neither DISPLAY nor WAYLAND_DISPLAY is set";
#endif
    return {};
}

// SDL falls back to drivers that show nothing when no real one starts; a window there is no window,
// unless the player asked for that driver by name.
std::string noDisplayAfterStart() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver) return "no video driver";
    const std::string name = driver;
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    if ((name == "offscreen" || name == "dummy") && !(asked && name == asked))
        return "SDL found only its " + name + " video driver";
    return {};
}
}  // namespace

Application::Application() : stack_(std::make_unique<GraphicsStack>()) {}

Application::~Application() { close(); }

bool Application::open(const WindowConfig& config, std::string& error) {
    if (isOpen()) return true;
    WindowSettings settings;
    settings.title = config.title;
    settings.width = config.width;
    settings.height = config.height;
    settings.fullscreen = config.fullscreen;
    error = noDisplayBeforeStart();
    if (!error.empty()) return false;
    if (!stack_->open(nullptr, settings, config.dialects, error)) return false;
    error = noDisplayAfterStart();
    if (!error.empty()) {
        stack_->close();
        return false;
    }
    stack_->renderer().setUiLayer(uiLayer_);
    stack_->renderer().setResolutionScale(resolutionScale_);
    // The window keeps its picture between swaps: a frame that would show the same is not drawn.
    stack_->renderer().setSkipUnchanged(true);
    // A refused swap interval is not an error: frames are then paced by sleeping.
    vsync_ = config.vsync && stack_->window().context().setVsync(true);
    period_ = 1.0 / static_cast<double>(stack_->window().refreshRate());
    Log::debug("window " + stack_->description() + (vsync_ ? ", vsync" : ", paced by sleeping"));
    return true;
}

bool Application::isOpen() const { return stack_->isOpen(); }

void Application::close() {
    if (inputDevicesOpen_) closeSdlInputDevices();
    inputDevicesOpen_ = false;
    stack_->close();
}

Renderer* Application::renderer() const { return isOpen() ? &stack_->renderer() : nullptr; }

std::string Application::description() const { return stack_->description(); }

void Application::startRun(Engine& engine) {
    engine.addSystem(stack_->renderer());
    sizeChanged();
}

void Application::finishRun(Engine& engine) {
    engine.shutdown();
    engine.removeSystem(stack_->renderer());
}

void Application::frame(Engine& engine) {
    pumpEvents(engine);
    Window& window = stack_->window();
    Renderer& renderer = stack_->renderer();
    const bool shown = !window.minimized();
    renderer.setDrawing(shown);
    engine.runFrame();
    double swapSeconds = 0.0;
    if (renderer.drewLastFrame()) {
        // The start-up trace wants only the first frame; later frames skip its lock.
        const bool first = !firstFrameShown_;
        if (first) startup::mark("first frame drawn, before its swap");
        const Clock::time_point before = Clock::now();
        window.swap();
        swapSeconds = std::chrono::duration<double>(Clock::now() - before).count();
        if (first) startup::mark("first frame swapped");
        firstFrameShown_ = true;
    }
    // The first screen shown, the scene's shaders are compiled in the time before the next frame.
    if (firstFrameShown_) renderer.prepareScenePasses();
    pace(shown, swapSeconds);
    // Game controllers and sensors are opened behind the first frame: nothing in it reads them, and
    // SDL's search for them would hold it back.
    if (!inputDevicesOpen_) {
        openSdlInputDevices();
        inputDevicesOpen_ = true;
        startup::mark("input devices open");
    }
}

void Application::pumpEvents(Engine& engine) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
        case SDL_QUIT:
            engine.requestQuit();
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_CLOSE)
                engine.requestQuit();
            else if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                sizeChanged();
            else if (event.window.event == SDL_WINDOWEVENT_EXPOSED)
                stack_->renderer().redrawNext();
            else if (event.window.event == SDL_WINDOWEVENT_MINIMIZED)
                engine.setApplicationPaused(true);
            else if (event.window.event == SDL_WINDOWEVENT_RESTORED)
                engine.setApplicationPaused(false);
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            engine.setApplicationPaused(true);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            engine.setApplicationPaused(false);
            break;
        case SDL_KEYDOWN: {
            const SDL_Keycode key = event.key.keysym.sym;
            const bool altEnter = (key == SDLK_RETURN || key == SDLK_KP_ENTER) && (event.key.keysym.mod & KMOD_ALT);
            if (!event.key.repeat && (key == SDLK_F11 || altEnter)) stack_->window().toggleFullscreen();
            break;
        }
        default:
            break;
        }
        handleSdlEvent(event);
    }
}

void Application::sizeChanged() {
    stack_->updateSize();
    int w = 0, h = 0;
    stack_->window().size(w, h);
    if (w > 0 && h > 0 && InputSystem::current()) Input::setWindowSize(w, h);
}

bool Application::capture(Image& out, std::string& error) { return stack_->capture(out, error); }

void Application::setUiLayer(UiLayer* layer) {
    uiLayer_ = layer;
    if (isOpen()) stack_->renderer().setUiLayer(layer);
}

void Application::setResolutionScale(float scale) {
    resolutionScale_ = scale;
    if (isOpen()) stack_->renderer().setResolutionScale(scale);
}

}  // namespace engine
