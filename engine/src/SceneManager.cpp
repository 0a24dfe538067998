/*
 * Holds the registered scenes and replaces the active one at the end of a frame. load only notes a
 * request in pending_; endOfFrame runs its preparation steps and then activates it. A plain load
 * finishes all steps in that one call, while an asynchronous one spreads them over frames and then
 * waits for permission to activate.
 */
#include "engine/core/SceneManager.h"

#include <chrono>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

SceneManager::SceneManager(World& world) : world_(world) {}

int SceneManager::registerScene(SceneDefinition definition) {
    scenes_.push_back(std::move(definition));
    // The position in the list is the build index, so the first scene registered gets 0.
    return static_cast<int>(scenes_.size()) - 1;
}

std::optional<int> SceneManager::indexOf(std::string_view name) const {
    // If two scenes share a name, the one registered first is found.
    for (size_t i = 0; i < scenes_.size(); ++i)
        if (scenes_[i].name == name) return static_cast<int>(i);
    return std::nullopt;
}

const std::string& SceneManager::activeName() const {
    // Static because a reference is returned and has to outlive the call.
    static const std::string none;
    return active_ >= 0 ? scenes_[active_].name : none;
}

bool SceneManager::load(std::string_view name) {
    auto index = indexOf(name);
    if (!index) {
        Log::error("no scene named " + std::string(name));
        return false;
    }
    return load(*index);
}

bool SceneManager::load(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= sceneCount()) {
        Log::error("no scene at build index " + std::to_string(buildIndex));
        return false;
    }
    // Replaces a request that is still waiting, along with its preparation: the last load before
    // the switch wins.
    pending_.emplace();
    pending_->index = buildIndex;
    return true;
}

void SceneManager::reload() {
    if (active_ >= 0) load(active_);
}

std::shared_ptr<AsyncLoad> SceneManager::loadAsync(std::string_view name) {
    auto index = indexOf(name);
    if (!index) {
        Log::error("no scene named " + std::string(name));
        return {};
    }
    return loadAsync(*index);
}

std::shared_ptr<AsyncLoad> SceneManager::loadAsync(int buildIndex) {
    if (!load(buildIndex)) return {};
    pending_->async = std::make_shared<AsyncLoad>();
    return pending_->async;
}

void SceneManager::prepareStep(Pending& pending, double budgetSeconds) {
    using Clock = std::chrono::steady_clock;
    // Done once per request, since prepare fills the list of steps that later frames work through.
    if (!pending.prepared) {
        pending.prepared = true;
        if (const auto& prepare = scenes_[pending.index].prepare) prepare(pending.preparation);
    }
    const auto deadline = Clock::now() + std::chrono::duration<double>(budgetSeconds);
    // At least one step per frame, so a load always moves on.
    do {
        if (pending.stepsDone >= pending.preparation.size()) break;
        pending.preparation.run(pending.stepsDone++);
    } while (Clock::now() < deadline);
    if (pending.async) {
        const size_t total = pending.preparation.size();
        // With no steps the share is 1, which also avoids dividing by zero. Progress stops at
        // kHeldProgress until the scene is active.
        const float share = total == 0 ? 1.0f : static_cast<float>(pending.stepsDone) / static_cast<float>(total);
        pending.async->progress_ = share * kHeldProgress;
    }
}

void SceneManager::endOfFrame(double preparationBudgetSeconds) {
    if (!pending_) return;
    Pending& pending = *pending_;
    if (pending.async) {
        prepareStep(pending, preparationBudgetSeconds);
        if (pending.stepsDone < pending.preparation.size() || !pending.async->allowActivation_) return;
    } else {
        // A budget of 1e9 seconds is in effect no limit, so every step runs now.
        prepareStep(pending, 1e9);
    }
    // Taken out of pending_ before activating, so a load requested while the scene is being built
    // becomes a new request and is not wiped.
    Pending due = std::move(*pending_);
    pending_.reset();
    activate(due.index, due.preparation);
    if (due.async) {
        due.async->progress_ = 1.0f;
        due.async->done_ = true;
    }
}

void SceneManager::loadNow(int buildIndex) {
    if (!load(buildIndex)) return;
    endOfFrame();
}

void SceneManager::activate(int index, ScenePreparation& preparation) {
    // Called while the old scene's objects still exist. active_ changes before the build, so code
    // run by it sees the new scene's name.
    if (onUnloading_) onUnloading_();
    world_.unloadScene();
    active_ = index;
    ++activations_;
    world_.beginBatch();
    if (scenes_[index].buildPrepared)
        scenes_[index].buildPrepared(world_, preparation);
    else if (scenes_[index].build)
        scenes_[index].build(world_);
    // Awake callbacks run here, once the whole scene is built, and so before onBuilt_ and
    // onLoaded_.
    world_.endBatch();
    if (onBuilt_) onBuilt_();
    if (onLoaded_) onLoaded_(scenes_[index].name, index);
}

}  // namespace engine
