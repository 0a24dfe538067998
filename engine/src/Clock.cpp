/*
 * Turns raw clock readings into frame times. beginFrame takes one sample and adds the scaled delta
 * to both game time and a backlog, which takeFixedSteps then pays out in whole steps, so
 * beginFrame must come first in a frame.
 */
#include "engine/core/Clock.h"

#include <algorithm>
#include <chrono>

namespace engine {

double SteadyClockSource::frameTime() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

Clock::Clock(std::unique_ptr<ClockSource> source) : source_(std::move(source)) {}

void Clock::beginFrame() {
    const double now = source_->frameTime();
    // The first frame measures from itself, so its deltas are 0.
    if (!started_) {
        started_ = true;
        startTime_ = now;
        lastFrameTime_ = now;
    }
    const double elapsed = std::max(0.0, now - lastFrameTime_);
    lastFrameTime_ = now;
    realtime_ = now - startTime_;
    unscaledDeltaTime_ = std::min(elapsed, kMaximumDeltaTime);
    deltaTime_ = gameTimeHeld_ ? 0.0 : unscaledDeltaTime_ * timeScale_;
    gameTime_ += deltaTime_;
    fixedAccumulator_ += deltaTime_;
    ++frameCount_;
}

int Clock::takeFixedSteps() {
    // A small tolerance keeps 1/60 s frames from alternating between one and three 1/120 s steps
    // through rounding.
    constexpr double kTolerance = 1e-9;
    int steps = 0;
    while (fixedAccumulator_ + kTolerance >= fixedDeltaTime_ && steps < kMaximumFixedStepsPerFrame) {
        fixedAccumulator_ -= fixedDeltaTime_;
        ++steps;
    }
    // At the cap the remaining backlog is dropped, so a slow frame leaves no debt to the next.
    if (steps == kMaximumFixedStepsPerFrame) fixedAccumulator_ = 0.0;
    return steps;
}

}  // namespace engine
