#pragma once
// The demo the game plays when it runs headless without a script: the autopilot drives a level, the
// game says what happens, and a screenshot of the result is saved. It keeps its own saved state, so a
// player's progress is never touched.

#include <filesystem>
#include <string>

namespace engine {
class Engine;
}

// The demo's script, saving its screenshot to `screenshot`.
std::string demoScript(const std::filesystem::path& screenshot);
// Where the demo keeps its state inside a data folder.
std::filesystem::path demoDataDir(const std::filesystem::path& dataDir);

// Prints each new analytics event of the run as a line a person reads ("level 45 started", ...).
class DemoNarrator {
public:
    explicit DemoNarrator(engine::Engine& engine) : engine_(engine) {}
    void afterFrame();

private:
    engine::Engine& engine_;
    size_t told_ = 0;
    int coins_ = 0;
};
