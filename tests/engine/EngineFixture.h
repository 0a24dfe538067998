#pragma once
// An engine on a fixed 1/60 s step with an in-memory store, and a component that records its
// lifecycle callbacks into a shared journal.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace testing_support {

constexpr double kFrame = 1.0 / 60.0;

class EngineTest : public ::testing::Test {
protected:
    EngineTest() {
        engine::EngineConfig config;
        config.clockSource = std::make_unique<engine::FixedStepClockSource>(kFrame);
        engine_ = std::make_unique<engine::Engine>(std::move(config));
    }
    engine::Engine& eng() { return *engine_; }
    engine::World& world() { return engine_->world(); }
    void frames(int n) { engine_->runFrames(n); }
    // Runs frames until `seconds` of real time have passed since start-up.
    void runUntilRealtime(double seconds) {
        while (engine_->clock().realtime() + 1e-9 < seconds) engine_->runFrame();
    }

    std::unique_ptr<engine::Engine> engine_;
};

// Every line logged while it lives.
class LogCapture {
public:
    LogCapture() {
        id_ = engine::Log::addListener([this](bool isError, std::string_view line) {
            lines.push_back((isError ? "error: " : "") + std::string(line));
        });
    }
    ~LogCapture() { engine::Log::removeListener(id_); }
    std::vector<std::string> lines;

private:
    int id_;
};

using Journal = std::vector<std::string>;

class Recorder : public engine::Behaviour<Recorder> {
public:
    Recorder(Journal* journal, std::string label) : journal_(journal), label_(std::move(label)) {}
    void awake() override { note("awake"); }
    void onEnable() override { note("enable"); }
    void start() override { note("start"); }
    void fixedUpdate() override { note("fixed"); }
    void update() override { note("update"); }
    void lateUpdate() override { note("late"); }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }
    void onApplicationQuit() override { note("quit"); }

    const std::string& label() const { return label_; }

private:
    void note(const char* what) { journal_->push_back(label_ + ":" + what); }
    Journal* journal_;
    std::string label_;
};

}  // namespace testing_support
