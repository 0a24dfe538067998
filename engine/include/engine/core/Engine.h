#pragma once
// The engine: the clock, the world of scene objects, the routine scheduler, the scenes and the
// preference store, and the systems (physics, audio, rendering, ...) plugged in by the application.
// One engine runs at a time; `Engine::current()` is it (the newest of those alive), and the facades
// below reach it.
//
// A frame: clock, pending starts, fixed steps (components' fixedUpdate, then each system's fixed step,
// which delivers physics events), pending starts, systems' pre-update (input), update, routines
// resumed, late update, systems' render, deferred destruction, scene change.

#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Analytics.h"
#include "engine/core/Clock.h"
#include "engine/core/PreferenceStore.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/SceneManager.h"
#include "engine/core/WallClock.h"
#include "engine/core/World.h"

namespace engine {

class Engine;

// A system plugged into an engine. It may outlive its engine (the engine lets go of it then), so a
// system's own destruction is always safe.
class EngineSystem {
public:
    EngineSystem() = default;
    EngineSystem(const EngineSystem&) = delete;
    EngineSystem& operator=(const EngineSystem&) = delete;
    // Takes itself out of its engine, if that engine still runs.
    virtual ~EngineSystem();
    // The engine it is added to, or nullptr.
    Engine* attachedEngine() const { return attached_; }
    virtual void fixedStep(double /*dt*/) {}
    virtual void beforeUpdate() {}
    virtual void render() {}
    // Before the old scene's objects are destroyed on a scene change.
    virtual void sceneUnloading() {}
    // Once a new scene's objects are built and awake, before its first frame: part of its loading.
    virtual void sceneBuilt() {}

private:
    friend class Engine;
    Engine* attached_ = nullptr;
};

struct EngineConfig {
    std::unique_ptr<ClockSource> clockSource;  // default: the monotonic clock
    // Folder of prefs.sqlite and engine.log; empty keeps the store in memory and logs to stderr only.
    std::filesystem::path dataDir;
};

class Engine {
public:
    explicit Engine(EngineConfig config = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& current();
    static bool running();

    Clock& clock() { return clock_; }
    // The device's local date and time; once given a start it follows the real time of `clock()`.
    WallClock& wallClock() { return wallClock_; }
    World& world() { return world_; }
    RoutineScheduler& routines() { return routines_; }
    SceneManager& scenes() { return scenes_; }
    PreferenceStore& prefs() { return *prefs_; }
    const std::filesystem::path& dataDir() const { return dataDir_; }

    void addSystem(EngineSystem& system) {
        systems_.push_back(&system);
        system.attached_ = this;
    }
    void removeSystem(EngineSystem& system) {
        std::erase(systems_, &system);
        system.attached_ = nullptr;
    }

    void runFrame();
    void runFrames(int count) {
        for (int i = 0; i < count; ++i) runFrame();
    }

    // Asked by the game (quit button) or the platform (window closed); the loop ends after the frame.
    void requestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }
    // Delivers the application-quit callback to every component; called once by the loop on exit.
    void shutdown();
    // The platform's word that the application went to the background (a hidden page, a minimised
    // window, a phone's home button) or came back: each change is delivered to every component's
    // onApplicationPause, once; the platform draws nothing while paused.
    void setApplicationPaused(bool paused);
    bool applicationPaused() const { return applicationPaused_; }

    // Every analytics event of this run, in order (tests and scripted checks read them).
    const std::vector<AnalyticsRecord>& analyticsEvents() const { return analyticsEvents_; }
    void recordAnalyticsEvent(const AnalyticsRecord& record) { analyticsEvents_.push_back(record); }

private:
    std::filesystem::path dataDir_;
    Clock clock_;
    WallClock wallClock_{clock_};
    RoutineScheduler routines_;
    World world_;
    SceneManager scenes_;
    std::unique_ptr<PreferenceStore> prefs_;
    std::vector<EngineSystem*> systems_;
    std::vector<AnalyticsRecord> analyticsEvents_;
    bool quitRequested_ = false;
    bool applicationPaused_ = false;
    bool shutDown_ = false;
    bool logOpen_ = false;
};

// Facades over the current engine, for game code.
namespace Time {
double deltaTime();
double unscaledDeltaTime();
double time();
double realtimeSinceStartup();
double fixedDeltaTime();
double timeScale();
void setTimeScale(double scale);
uint64_t frameCount();
}  // namespace Time

namespace Prefs {
int32_t getInt(std::string_view key, int32_t defaultValue);
int32_t getInt(std::string_view key);
void setInt(std::string_view key, int32_t value);
std::string getString(std::string_view key, std::string_view defaultValue);
std::string getString(std::string_view key);
void setString(std::string_view key, std::string_view value);
bool hasKey(std::string_view key);
// One change of the player's state that spans keys: its writes commit together when it ends.
class Transaction : public PreferenceStore::Transaction {
public:
    Transaction();
};
}  // namespace Prefs

namespace Scenes {
bool load(std::string_view name);
bool load(int buildIndex);
void reload();
std::shared_ptr<AsyncLoad> loadAsync(std::string_view name);
std::shared_ptr<AsyncLoad> loadAsync(int buildIndex);
const std::string& activeName();
int activeIndex();
}  // namespace Scenes

}  // namespace engine
