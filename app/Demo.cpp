/*
 * Supplies the script for the scripted demo drive and a narrator that turns the engine's analytics
 * events and coin balance into printed lines. The narrator is to be called after each frame; it
 * keeps its place between calls and so prints only what is new.
 */
#include "Demo.h"

#include <cstdio>

#include "engine/core/Engine.h"

namespace {
constexpr int kDemoLevel = 45;
}

std::string demoScript(const std::filesystem::path& screenshot) {
    return "set-pref LevelNo " + std::to_string(kDemoLevel) +
           "\n"
           "set-pref Tutorial 1\n"
           "set-pref Coins 0\n"
           "wait 0.5\n"
           "autodrive 300\n"
           "wait 2.5\n"
           "screenshot \"" + screenshot.string() + "\"\n";
}

std::filesystem::path demoDataDir(const std::filesystem::path& dataDir) { return dataDir / "demo"; }

void DemoNarrator::afterFrame() {
    const auto& events = engine_.analyticsEvents();
    // The index carries on from the last call, which relies on the event list only growing.
    for (; told_ < events.size(); ++told_) {
        const auto& e = events[told_];
        // "Level45" reads as "level 45".
        std::string value = e.value.value_or("");
        if (value.rfind("Level", 0) == 0) value = "level " + value.substr(5);
        if (e.parameter == "Started")
            std::printf("demo: %s started, the autopilot drives\n", value.c_str());
        else if (e.parameter == "Completed")
            std::printf("demo: %s: finish line reached\n", value.c_str());
        else if (e.parameter == "Failed")
            std::printf("demo: %s: crashed\n", value.c_str());
    }
    const int coins = engine_.prefs().getInt("Coins");
    // The script sets Coins to 0, matching the narrator's initial balance, so the first difference
    // is a real payout.
    if (coins != coins_) {
        std::printf("demo: %d coins paid, balance %d\n", coins - coins_, coins);
        coins_ = coins;
    }
    std::fflush(stdout);
}
