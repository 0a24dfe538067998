// The windowed loop in a real window (run under xvfb-run by CTest): the window's frames are drawn and
// read back, F11 and Alt+Enter toggle fullscreen, closing the window ends the loop, and the loop keeps
// its frames near the display's rate without vsync.

#include <gtest/gtest.h>

#include <algorithm>
#include <thread>
#include <vector>

#include <SDL.h>

#include <chrono>

#include "engine/core/Engine.h"
#include "engine/core/ScriptRunner.h"
#include "engine/core/StartupTrace.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/core/Image.h"
#include "engine/render/Renderer.h"

namespace {

// The X server answers a resize a little later: runs frames until `done` or about a second passes.
template <class Done>
bool framesUntil(engine::Application& app, engine::Engine& engine, Done done) {
    for (int i = 0; i < 60 && !done(); ++i) app.frame(engine);
    return done();
}

void pushKey(SDL_Keycode key, uint16_t mod = KMOD_NONE) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = key;
    event.key.keysym.mod = mod;
    event.key.state = SDL_PRESSED;
    SDL_PushEvent(&event);
}

class ApplicationTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string why;
        ASSERT_TRUE(open(why)) << why << " (run me under xvfb-run)";
    }
    // A display server on a loaded machine (xvfb-run just started, other tests' servers beside it)
    // may refuse a connection; a few tries tell that apart from having none.
    bool open(std::string& why) {
        for (int attempt = 0; attempt < 5; ++attempt) {
            if (app.open(engine::WindowConfig{}, why)) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(400));
        }
        return false;
    }
    engine::Application app;
};

TEST_F(ApplicationTest, DrawsTheWindowAndTogglesFullscreen) {
    engine::Engine engine;
    engine::InputSystem input(engine);
    engine.world().createObject("Main Camera").addComponent<engine::Camera>().clear = engine::CameraClear::Color;
    engine::Image shot;
    std::string why;
    ASSERT_TRUE(app.capture(shot, why)) << why;
    EXPECT_EQ(shot.width, 1280);
    EXPECT_EQ(shot.height, 720);
    const engine::Vec4 background = engine::Camera::main()->backgroundColor;
    EXPECT_NEAR(shot.pixel(10, 10)[2], background.b * 255.0f, 2.0f);

    pushKey(SDLK_F11);
    EXPECT_TRUE(framesUntil(app, engine, [&] { return app.renderer()->drawableWidth() == 1600; }))
        << "fullscreen fills the 1600x900 screen";
    EXPECT_EQ(engine::Input::windowSize(), glm::ivec2(1600, 900)) << "input learns the new size";
    pushKey(SDLK_RETURN, KMOD_LALT);
    EXPECT_TRUE(framesUntil(app, engine, [&] { return app.renderer()->drawableWidth() == 1280; }))
        << "Alt+Enter leaves fullscreen";
}

TEST_F(ApplicationTest, ClosingTheWindowEndsTheLoop) {
    engine::Engine engine;
    int frames = 0;
    struct Counter : engine::EngineSystem {
        int* frames;
        void render() override {
            if (++*frames == 10) {
                SDL_Event event{};
                event.type = SDL_WINDOWEVENT;
                event.window.event = SDL_WINDOWEVENT_CLOSE;
                SDL_PushEvent(&event);
            }
        }
    } counter;
    counter.frames = &frames;
    engine.addSystem(counter);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(app.run(engine, nullptr), 0);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_EQ(frames, 11) << "the frame after the close event is the last";
    // Xvfb offers no vsync, so the loop sleeps: eleven frames cannot take much less than 1/6 s.
    EXPECT_GT(seconds, 0.12);
    engine.removeSystem(counter);
}

// The start-up trace holds the window's steps once each, in the order they happen, and the first
// window's: frames after the first and windows opened again leave it as it was.
TEST_F(ApplicationTest, TracesTheStartOnce) {
    engine::Engine engine;
    engine.world().createObject("Main Camera").addComponent<engine::Camera>().clear = engine::CameraClear::Color;
    engine.addSystem(*app.renderer());
    app.frame(engine);
    const std::vector<engine::startup::Step> first = engine::startup::steps();
    app.close();
    std::string why;
    ASSERT_TRUE(open(why)) << why;
    engine.addSystem(*app.renderer());
    app.frame(engine);
    app.frame(engine);
    engine.removeSystem(*app.renderer());
    const std::vector<engine::startup::Step> later = engine::startup::steps();

    const char* const order[] = {"SDL video started", "window made",       "GL context made",
                                 "window shown",      "shaders compiled",  "input devices open",
                                 "first frame drawn, before its swap", "first frame swapped"};
    ASSERT_EQ(later.size(), first.size());
    size_t at = 0;
    engine::startup::Instant previous{};
    for (const char* step : order) {
        const auto found = std::find_if(first.begin(), first.end(), [&](const auto& s) { return s.what == step; });
        ASSERT_NE(found, first.end()) << step;
        EXPECT_EQ(std::count_if(first.begin(), first.end(), [&](const auto& s) { return s.what == step; }), 1) << step;
        const auto index = static_cast<size_t>(found - first.begin());
        EXPECT_GE(index, at) << step << " comes after the steps before it";
        EXPECT_GE(found->finished, previous) << step;
        EXPECT_EQ(later[index].what, step);
        EXPECT_EQ(later[index].finished, found->finished) << step << " keeps its first instant";
        at = index;
        previous = found->finished;
    }
}

}  // namespace
