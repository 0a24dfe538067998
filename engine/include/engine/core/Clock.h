#pragma once
// The frame clock. Real time comes from a clock source (the monotonic clock when live, a fixed step
// when headless or under test); a frame's time is capped so a stall cannot make the game jump; game
// time advances by real time times the one global time scale (0 pauses game time, physics and
// game-time waits).
//
// Apart from the scale, game time can be held: while the game is covered (on a phone: sent to the
// background, here: a full-screen advert over it) game time, physics and game-time waits stand still
// whatever the scale, and a scene that sets the scale to 1 as it starts does not set it running.
// Real time and the UI's tweens go on.

#include <cstdint>
#include <memory>

namespace engine {

class ClockSource {
public:
    virtual ~ClockSource() = default;
    // Seconds since an arbitrary start, read once at the start of every frame. Never decreases.
    virtual double frameTime() = 0;
};

class SteadyClockSource final : public ClockSource {
public:
    double frameTime() override;
};

// Every frame is exactly `step` seconds after the previous one.
class FixedStepClockSource final : public ClockSource {
public:
    explicit FixedStepClockSource(double step) : step_(step) {}
    double frameTime() override { return static_cast<double>(frames_++) * step_; }

private:
    double step_;
    uint64_t frames_ = 0;
};

class Clock {
public:
    static constexpr double kMaximumDeltaTime = 1.0 / 3.0;
    static constexpr double kDefaultFixedDeltaTime = 1.0 / 120.0;
    static constexpr int kMaximumFixedStepsPerFrame = 40;

    explicit Clock(std::unique_ptr<ClockSource> source);

    void beginFrame();

    // Game time (scaled) of this frame, and since start.
    double deltaTime() const { return deltaTime_; }
    double time() const { return gameTime_; }
    // Real time of this frame (capped), and since start (uncapped).
    double unscaledDeltaTime() const { return unscaledDeltaTime_; }
    double realtime() const { return realtime_; }
    uint64_t frameCount() const { return frameCount_; }

    double timeScale() const { return timeScale_; }
    void setTimeScale(double scale) { timeScale_ = scale < 0.0 ? 0.0 : scale; }
    bool gameTimeHeld() const { return gameTimeHeld_; }
    void holdGameTime(bool held) { gameTimeHeld_ = held; }

    double fixedDeltaTime() const { return fixedDeltaTime_; }
    void setFixedDeltaTime(double dt) { fixedDeltaTime_ = dt; }
    // How many fixed steps this frame's game time covers; the remainder carries to the next frame.
    int takeFixedSteps();

private:
    std::unique_ptr<ClockSource> source_;
    double startTime_ = 0.0;
    double lastFrameTime_ = 0.0;
    bool started_ = false;
    double deltaTime_ = 0.0;
    double unscaledDeltaTime_ = 0.0;
    double gameTime_ = 0.0;
    double realtime_ = 0.0;
    uint64_t frameCount_ = 0;
    double timeScale_ = 1.0;
    bool gameTimeHeld_ = false;
    double fixedDeltaTime_ = kDefaultFixedDeltaTime;
    double fixedAccumulator_ = 0.0;
};

}  // namespace engine
