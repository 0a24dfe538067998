#pragma once
// The components the renderer draws, listed while they are enabled on an active object, so a frame
// walks short lists instead of searching the scene. Components join in onEnable and leave in onDisable
// (and, as a safeguard, in their destructor); templates never join, as they get no callbacks.

#include <algorithm>
#include <vector>

namespace engine {

class MeshRenderer;

// Cameras, lights, environments: few, kept in the order they were enabled (the first one wins).
template <class T>
class EnabledList {
public:
    static const std::vector<T*>& all() { return list(); }
    static T* first() { return list().empty() ? nullptr : list().front(); }
    static void add(T* item) {
        if (std::find(list().begin(), list().end(), item) == list().end()) list().push_back(item);
    }
    static void remove(T* item) { std::erase(list(), item); }

private:
    static std::vector<T*>& list() {
        static std::vector<T*> items;
        return items;
    }
};

// Mesh renderers: many, unordered, each knowing its slot so leaving costs O(1).
class RenderRegistry {
public:
    static const std::vector<MeshRenderer*>& meshRenderers() { return meshRenderers_; }
    static void add(MeshRenderer& renderer);
    static void remove(MeshRenderer& renderer);

private:
    static inline std::vector<MeshRenderer*> meshRenderers_;
};

}  // namespace engine
