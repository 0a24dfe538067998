#pragma once
// The live scene and its templates: owns every scene object, delivers lifecycle callbacks in their
// order, copies templates, and destroys at the end of the frame. Lists are never changed while they
// are iterated: objects and components made during a frame join the iteration the frame after, and
// destroyed ones leave it at the end of the frame.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {

class RoutineScheduler;

class World {
public:
    explicit World(RoutineScheduler& routines);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    RoutineScheduler& routines() const { return routines_; }

    GameObject& createObject(std::string name, GameObject* parent = nullptr);
    // An object tree outside the live scene, for copying; it and everything below it get no callbacks.
    GameObject& createTemplate(std::string name);

    // Copies the tree of `original` with its components. The copy's root takes the original's world
    // pose at this moment; references inside the copied tree point to the copy's own objects.
    GameObject& instantiate(const GameObject& original);
    GameObject& instantiate(const GameObject& original, const Vec3& position, const Quat& rotation);
    // Under `parent`, keeping the original's local pose.
    GameObject& instantiate(const GameObject& original, GameObject& parent);

    // Queued: the object (with everything below it) or component goes at the end of the frame.
    void destroy(GameObject& object);
    void destroy(Component& component);
    // Marks a root object (and so its tree) to be kept when scenes change.
    void keepAcrossScenes(GameObject& object);

    // Defers awake/enable of objects created in between until the outermost endBatch, so a scene's
    // objects all exist before any of them is called.
    void beginBatch();
    void endBatch();

    // Scene-wide look-ups over components of active objects, in creation order.
    template <class T> T* findObjectOfType() const {
        for (Component* c : components_)
            if (c && isLive(*c))
                if (auto* t = dynamic_cast<T*>(c)) return t;
        return nullptr;
    }
    template <class T> std::vector<T*> findObjectsOfType() const {
        std::vector<T*> found;
        for (Component* c : components_)
            if (c && isLive(*c))
                if (auto* t = dynamic_cast<T*>(c)) found.push_back(t);
        return found;
    }
    // The first active, live object of that name, in creation order.
    GameObject* find(std::string_view name) const;
    // Every live (non-template, not destroyed) object, active or not, in creation order.
    std::vector<GameObject*> liveObjects() const;

    // Frame phases, called by the engine.
    void runPendingStarts();
    void fixedUpdate();
    void update();
    void lateUpdate();
    void flushDestroyed();
    // Destroys every object not kept across scenes, templates included, at once.
    void unloadScene();
    void applicationPause(bool paused);
    void applicationQuit();
    // Destroys everything, kept objects included.
    void clear();

    size_t objectCount() const { return objects_.size(); }

    // State an engine module keeps for this world alone (the renderer's lists of what it draws), so
    // two worlds alive at once, nested or side by side, never see each other's. Made on first use;
    // it outlives every object of the world, whose components may still leave it as they go.
    template <class State> State& moduleState() {
        std::shared_ptr<void>& slot = moduleStates_[std::type_index(typeid(State))];
        if (!slot) slot = std::make_shared<State>();
        return *static_cast<State*>(slot.get());
    }
    // Null until the module first made it.
    template <class State> const State* findModuleState() const {
        auto it = moduleStates_.find(std::type_index(typeid(State)));
        return it == moduleStates_.end() ? nullptr : static_cast<const State*>(it->second.get());
    }

private:
    friend class GameObject;
    friend class Component;

    static bool isLive(const Component& c);
    void registerComponent(Component& component);
    void activationChanged(GameObject& object, bool wasActive);
    void deliverActivation(GameObject& object);
    void deliverEnable(Component& component);
    void deliverDisable(Component& component);
    void queueStart(Component& component);
    template <class Phase> void forEachStarted(const std::vector<Component*>& callees, Phase phase);
    // The application's own callbacks (pause, quit) go to every awoken component, enabled or not.
    template <class Callback> void forEachAwokenComponent(Callback callback);
    void destroyNow(std::vector<GameObject*> doomed, std::vector<Component*> doomedComponents);
    struct IdHash {
        size_t operator()(ObjectId id) const { return std::hash<uint64_t>{}(id.packed()); }
    };
    using CopyMap = std::unordered_map<ObjectId, ObjectId, IdHash>;
    GameObject& copyTree(const GameObject& original, GameObject* parent, CopyMap& copies);

    RoutineScheduler& routines_;
    // Before the objects, so it is destroyed after them.
    std::unordered_map<std::type_index, std::shared_ptr<void>> moduleStates_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Component*> components_;  // creation order; nulled when destroyed, compacted at flush
    // Those of them with a hook for the pass, in the same order.
    std::vector<Component*> fixedUpdaters_, updaters_, lateUpdaters_;
    std::vector<ObjectId> pendingStarts_;
    std::vector<ObjectId> destroyQueue_;
    std::vector<GameObject*> batched_;
    int batchDepth_ = 0;
};

}  // namespace engine
