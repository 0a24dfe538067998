#pragma once
// While the player leaves DETAIL to the game, a level whose frames come too slowly for the device
// steps the world's resolution down (100 -> 75 -> 50) at once, saved for the levels after. Only a
// level's frames count, from a few seconds after it opened (its first frames compile shaders and fill
// caches), and only those the window drew: a still picture (a truck waiting at the start, the pause
// screen) is not drawn again, and its frames, short, would hide how long a drawn one takes. Windowed
// runs only: a headless run's frames take no real time.

#include <chrono>
#include <string>

#include "SlowFrames.h"
#include "engine/core/Engine.h"

namespace engine {
class Application;
}

class AutoDetail final : public engine::EngineSystem {
public:
    // Frames slower than 50 a second, over three seconds, after two to settle.
    static constexpr double kSettleSeconds = 2.0;
    static constexpr double kWindowSeconds = 3.0;
    static constexpr double kSlowFrameSeconds = 0.021;

    AutoDetail(engine::Application& window, std::string levelScene)
        : window_(window), levelScene_(std::move(levelScene)), slow_(kWindowSeconds, kSlowFrameSeconds) {}

    void beforeUpdate() override;

private:
    using Clock = std::chrono::steady_clock;
    void settle(Clock::time_point now);

    engine::Application& window_;
    std::string levelScene_;
    SlowFrames slow_;
    int activation_ = -1;
    bool watching_ = false;
    Clock::time_point settleUntil_{};
    Clock::time_point lastFrame_{};
    bool haveLastFrame_ = false;
};
