#pragma once
// The components the renderer draws, listed while they are enabled on an active object, so a frame
// walks short lists instead of searching the scene. Components join in onEnable and leave in onDisable
// (the world delivers onDisable to every component it destroys, so none is freed while listed);
// templates never join, as they get no callbacks. The lists belong to the component's world, so the
// renderer of one engine never draws another engine's scene.

#include <algorithm>
#include <vector>

#include "engine/core/World.h"

namespace engine {

class Camera;
class DirectionalLight;
class Environment;
class MeshRenderer;

// Cameras, lights, environments: few, kept in the order they were enabled (the first one wins).
template <class T>
class EnabledList {
public:
    const std::vector<T*>& all() const { return items_; }
    T* first() const { return items_.empty() ? nullptr : items_.front(); }
    void add(T* item) {
        if (std::find(items_.begin(), items_.end(), item) == items_.end()) items_.push_back(item);
    }
    void remove(T* item) { std::erase(items_, item); }

private:
    std::vector<T*> items_;
};

// Mesh renderers: many, unordered, each knowing its slot so leaving costs O(1).
class MeshRendererList {
public:
    const std::vector<MeshRenderer*>& all() const { return items_; }
    void add(MeshRenderer& renderer);
    void remove(MeshRenderer& renderer);

private:
    std::vector<MeshRenderer*> items_;
};

struct RenderLists {
    EnabledList<Camera> cameras;
    EnabledList<DirectionalLight> lights;
    EnabledList<Environment> environments;
    MeshRendererList meshRenderers;
};

inline RenderLists& renderListsOf(World& world) { return world.moduleState<RenderLists>(); }
// Null for a world where nothing drawable was ever enabled.
inline const RenderLists* findRenderLists(const World& world) { return world.findModuleState<RenderLists>(); }

}  // namespace engine
