#pragma once
// The registry of scenes by name and build index, and scene changes. A load takes effect after the
// current frame: the old scene's objects are destroyed (those kept across scenes stay), then the new
// scene is built and its objects get their awake and enable callbacks.
//
// A background load first runs the scene's preparation steps (the real work of making its assets),
// some each frame; its progress is the share of steps done, scaled to 0.9. While activation is held
// back the load stays at 0.9; let through, the scene activates after that frame and progress reads 1.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

namespace engine {

class World;

// Collects the preparation steps of a scene; run in order, a few per frame when loading in the
// background, all at once otherwise. What the steps make for the scene's build is held here as one
// value of the load (`make`), which the build receives with the preparation and which goes with it:
// nothing passes from a load to the build but through this.
class ScenePreparation {
public:
    void addStep(std::function<void()> step) { steps_.push_back(std::move(step)); }
    size_t size() const { return steps_.size(); }
    void run(size_t index) { steps_[index](); }

    // The load's value, made once (a second make replaces it); the reference lives as long as this.
    template <class T, class... Args>
    T& make(Args&&... args) {
        auto value = std::make_shared<T>(std::forward<Args>(args)...);
        T& made = *value;
        made_ = std::move(value);
        madeType_ = &typeid(T);
        return made;
    }
    // The value made, or null when none of that type was made.
    template <class T>
    T* made() const {
        return madeType_ && *madeType_ == typeid(T) ? static_cast<T*>(made_.get()) : nullptr;
    }

private:
    std::vector<std::function<void()>> steps_;
    std::shared_ptr<void> made_;
    const std::type_info* madeType_ = nullptr;
};

struct SceneDefinition {
    std::string name;
    // Optional: adds the steps that prepare the scene's assets.
    std::function<void(ScenePreparation&)> prepare;
    // Creates the scene's objects in the world.
    std::function<void(World&)> build;
    // Instead of `build`: creates them from what the preparation made.
    std::function<void(World&, ScenePreparation&)> buildPrepared = nullptr;
};

class AsyncLoad {
public:
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    bool allowSceneActivation() const { return allowActivation_; }
    void setAllowSceneActivation(bool allow) { allowActivation_ = allow; }

private:
    friend class SceneManager;
    float progress_ = 0.0f;
    bool done_ = false;
    bool allowActivation_ = true;
};

class SceneManager {
public:
    static constexpr float kHeldProgress = 0.9f;

    explicit SceneManager(World& world);

    // Build index = order of registration.
    int registerScene(SceneDefinition definition);
    int sceneCount() const { return static_cast<int>(scenes_.size()); }
    std::optional<int> indexOf(std::string_view name) const;
    const std::string& nameAt(int index) const { return scenes_.at(index).name; }

    // False (and nothing happens) for an unknown scene.
    bool load(std::string_view name);
    bool load(int buildIndex);
    void reload();
    // Empty for an unknown scene.
    std::shared_ptr<AsyncLoad> loadAsync(std::string_view name);
    std::shared_ptr<AsyncLoad> loadAsync(int buildIndex);

    // The active scene; -1 before the first load.
    int activeIndex() const { return active_; }
    const std::string& activeName() const;
    // How many scenes have been activated so far; a reload counts, so it tells a new run of the same
    // scene from the old one.
    int activations() const { return activations_; }
    // Called once a scene has been built and awoken (by name and build index).
    void setSceneLoadedListener(std::function<void(const std::string&, int)> listener) {
        onLoaded_ = std::move(listener);
    }
    // Called before the old scene's objects are destroyed.
    void setSceneUnloadingListener(std::function<void()> listener) { onUnloading_ = std::move(listener); }
    // Called once a scene has been built and awoken, before the scene-loaded listener.
    void setSceneBuiltListener(std::function<void()> listener) { onBuilt_ = std::move(listener); }

    // Called by the engine at the end of each frame: advances background preparation and applies a
    // load that is due. Seconds of preparation work per frame while loading in the background.
    void endOfFrame(double preparationBudgetSeconds = 0.008);
    // Loads immediately (start-up, tests).
    void loadNow(int buildIndex);

private:
    struct Pending {
        Pending() {}  // user-provided: clang rejects defaulting it before SceneManager is complete
        int index = -1;
        std::shared_ptr<AsyncLoad> async;  // empty for a plain load
        ScenePreparation preparation;
        size_t stepsDone = 0;
        bool prepared = false;
    };
    void prepareStep(Pending& pending, double budgetSeconds);
    void activate(int index, ScenePreparation& preparation);

    World& world_;
    std::vector<SceneDefinition> scenes_;
    std::optional<Pending> pending_;
    int active_ = -1;
    int activations_ = 0;
    std::function<void(const std::string&, int)> onLoaded_;
    std::function<void()> onUnloading_;
    std::function<void()> onBuilt_;
};

}  // namespace engine
