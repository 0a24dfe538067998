/*
 * Ties the engine's parts together: it builds the clock, routines, world, scenes and preferences,
 * drives them through each frame, and tears them down. Live engines sit in one process-wide list
 * whose newest entry is the current one. The Time, Prefs and Scenes functions look that entry up
 * on every call, so they need a live engine and follow a change of current engine. Attached
 * systems are called at fixed points of the frame and around scene changes.
 */
#include "engine/core/Engine.h"

#include <cassert>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/core/StartupTrace.h"

namespace engine {

namespace {
// Engines alive, oldest first; the newest is the current one. An engine leaves wherever it stands, so
// two made side by side may go in either order and the other stays current.
std::vector<Engine*>& liveEngines() {
    // Built on first use, so the list exists even for an engine created during static
    // initialisation.
    static std::vector<Engine*> engines;
    return engines;
}
}  // namespace

Engine::Engine(EngineConfig config)
    : dataDir_(std::move(config.dataDir)),
      clock_(config.clockSource ? std::move(config.clockSource) : std::make_unique<SteadyClockSource>()),
      routines_(clock_),
      world_(routines_),
      scenes_(world_) {
    // Registered before the rest of the setup, so code reached from here on can already use
    // current().
    liveEngines().push_back(this);
    if (dataDir_.empty()) {
        prefs_ = std::make_unique<PreferenceStore>();
    } else {
        std::error_code ec;
        // The error_code overload reports failure without throwing; an unusable directory then
        // shows up as the log file failing to open.
        std::filesystem::create_directories(dataDir_, ec);
        logOpen_ = Log::openFile(dataDir_ / "engine.log");
        if (!logOpen_)
            Log::info("cannot write the log file in " + dataDir_.string() + "; logging to stderr only");
        prefs_ = std::make_unique<PreferenceStore>(dataDir_ / "prefs.sqlite");
    }
    startup::mark("preference store open");
    // Both listeners walk systems_ when they fire, so systems added after construction are
    // notified too.
    scenes_.setSceneUnloadingListener([this] {
        for (EngineSystem* s : systems_) s->sceneUnloading();
    });
    scenes_.setSceneBuiltListener([this] {
        for (EngineSystem* s : systems_) s->sceneBuilt();
    });
}

EngineSystem::~EngineSystem() {
    // attached_ is null once the engine has gone first, so either may be destroyed before the
    // other.
    if (attached_) attached_->removeSystem(*this);
}

Engine::~Engine() {
    // Objects go while the systems are still attached and this engine is still listed, so their
    // teardown can reach both.
    world_.clear();
    routines_.stopAll();
    for (EngineSystem* system : systems_) system->attached_ = nullptr;
    if (logOpen_) Log::closeFile(dataDir_ / "engine.log");
    // Erased by value, not popped: with A then B alive, destroying A leaves B current, and
    // destroying B makes A current again.
    std::erase(liveEngines(), this);
}

Engine& Engine::current() {
    assert(running() && "no engine is running: create an engine::Engine first");
    return *liveEngines().back();
}

bool Engine::running() { return !liveEngines().empty(); }

void Engine::runFrame() {
    clock_.beginFrame();
    prefs_->service(clock_.realtime());
    world_.runPendingStarts();
    const int steps = clock_.takeFixedSteps();
    // Runs zero or more times a frame; with 2 steps the order is world, systems, world, systems.
    for (int i = 0; i < steps; ++i) {
        world_.fixedUpdate();
        for (EngineSystem* s : systems_) s->fixedStep(clock_.fixedDeltaTime());
    }
    // Repeated so that starts left pending by the fixed steps are handled before update.
    world_.runPendingStarts();
    // Ahead of the world's update, so input sampled and clicks routed here are seen in the same
    // frame.
    for (EngineSystem* s : systems_) s->beforeUpdate();
    world_.update();
    routines_.resumeReady();
    world_.lateUpdate();
    for (EngineSystem* s : systems_) s->render();
    // Destruction waits until the systems have rendered, so objects destroyed during update stay
    // valid until then.
    world_.flushDestroyed();
    scenes_.endOfFrame();
}

void Engine::setApplicationPaused(bool paused) {
    if (paused == applicationPaused_) return;
    applicationPaused_ = paused;
    world_.applicationPause(paused);
}

void Engine::shutdown() {
    if (shutDown_) return;
    // Set before the call, so a shutdown() made from a quit handler returns at once. The
    // destructor does not call shutdown().
    shutDown_ = true;
    world_.applicationQuit();
}

namespace Time {
double deltaTime() { return Engine::current().clock().deltaTime(); }
double unscaledDeltaTime() { return Engine::current().clock().unscaledDeltaTime(); }
double time() { return Engine::current().clock().time(); }
double realtimeSinceStartup() { return Engine::current().clock().realtime(); }
double fixedDeltaTime() { return Engine::current().clock().fixedDeltaTime(); }
double timeScale() { return Engine::current().clock().timeScale(); }
void setTimeScale(double scale) { Engine::current().clock().setTimeScale(scale); }
uint64_t frameCount() { return Engine::current().clock().frameCount(); }
}  // namespace Time

namespace Prefs {
int32_t getInt(std::string_view key, int32_t defaultValue) { return Engine::current().prefs().getInt(key, defaultValue); }
int32_t getInt(std::string_view key) { return Engine::current().prefs().getInt(key); }
void setInt(std::string_view key, int32_t value) { Engine::current().prefs().setInt(key, value); }
std::string getString(std::string_view key, std::string_view defaultValue) {
    return Engine::current().prefs().getString(key, defaultValue);
}
std::string getString(std::string_view key) { return Engine::current().prefs().getString(key); }
void setString(std::string_view key, std::string_view value) { Engine::current().prefs().setString(key, value); }
bool hasKey(std::string_view key) { return Engine::current().prefs().hasKey(key); }
Transaction::Transaction() : PreferenceStore::Transaction(Engine::current().prefs()) {}
}  // namespace Prefs

namespace Scenes {
bool load(std::string_view name) { return Engine::current().scenes().load(name); }
bool load(int buildIndex) { return Engine::current().scenes().load(buildIndex); }
void reload() { Engine::current().scenes().reload(); }
std::shared_ptr<AsyncLoad> loadAsync(std::string_view name) { return Engine::current().scenes().loadAsync(name); }
std::shared_ptr<AsyncLoad> loadAsync(int buildIndex) { return Engine::current().scenes().loadAsync(buildIndex); }
const std::string& activeName() { return Engine::current().scenes().activeName(); }
int activeIndex() { return Engine::current().scenes().activeIndex(); }
}  // namespace Scenes

}  // namespace engine
