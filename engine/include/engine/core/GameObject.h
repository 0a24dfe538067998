#pragma once
// A scene object: a name, a tag, an own active flag and the effective (in-hierarchy) active state, a
// parent with ordered children, a transform and components. Objects are owned by their World; create
// them with World::createObject or World::instantiate, destroy them with World::destroy.

#include <cassert>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine {

class Component;
class World;

class GameObject final : public Object {
public:
    GameObject(World& world, std::string name);
    ~GameObject() override;
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    World& world() const { return *world_; }
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    bool compareTag(std::string_view tag) const { return tag_ == tag; }

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    bool activeSelf() const { return activeSelf_; }
    // Active itself and every parent active.
    bool activeInHierarchy() const;
    // Delivers enable/disable (and awake) callbacks to the components whose state changes; going
    // inactive ends the routines of every component below.
    void setActive(bool active);

    GameObject* parent() const { return parent_; }
    // Keeps the world pose when `keepWorldPose` (the default), else keeps the local pose.
    void setParent(GameObject* parent, bool keepWorldPose = true);
    size_t childCount() const { return children_.size(); }
    GameObject* child(size_t index) const { return index < children_.size() ? children_[index] : nullptr; }
    const std::vector<GameObject*>& children() const { return children_; }
    // The first direct child of that name, or nullptr.
    GameObject* findChild(std::string_view name) const;
    // Searches the whole subtree below, depth first.
    GameObject* findDescendant(std::string_view name) const;
    GameObject* root();

    // A template sits outside the live scene: no callbacks, not found by look-ups.
    bool isTemplate() const { return template_; }
    // Kept when scenes change (set on a root object).
    bool survivesSceneChange() const;
    bool destroyQueued() const { return destroyQueued_; }

    template <class T, class... Args> T& addComponent(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& component = *owned;
        attach(std::move(owned));
        return component;
    }
    template <class T> T* getComponent() const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T> std::vector<T*> getComponents() const {
        std::vector<T*> found;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) found.push_back(t);
        return found;
    }
    // On this object or its nearest parent that has one.
    template <class T> T* getComponentInParent() const {
        for (const GameObject* o = this; o; o = o->parent_)
            if (T* t = o->getComponent<T>()) return t;
        return nullptr;
    }
    // On this object or below it, depth first.
    template <class T> T* getComponentInChildren() const {
        if (T* t = getComponent<T>()) return t;
        for (GameObject* c : children_)
            if (T* t = c->getComponentInChildren<T>()) return t;
        return nullptr;
    }
    template <class T> std::vector<T*> getComponentsInChildren() const {
        std::vector<T*> found = getComponents<T>();
        for (GameObject* c : children_) {
            auto below = c->getComponentsInChildren<T>();
            found.insert(found.end(), below.begin(), below.end());
        }
        return found;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

private:
    friend class World;
    void attach(std::unique_ptr<Component> component);
    void collectSubtree(std::vector<GameObject*>& out);

    World* world_;
    std::string name_;
    std::string tag_ = "Untagged";
    bool activeSelf_ = true;
    bool template_ = false;
    bool survives_ = false;
    bool destroyQueued_ = false;
    GameObject* parent_ = nullptr;
    std::vector<GameObject*> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Transform transform_;
};

}  // namespace engine
