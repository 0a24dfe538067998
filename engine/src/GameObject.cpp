/*
 * Keeps the scene tree: links objects to parents and children, answers questions that depend on
 * the chain of ancestors, and owns each object's components. Changes that can switch a subtree on
 * or off sample the effective state first, make the change, then hand the object and its old state
 * to the world.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/World.h"

namespace engine {

GameObject::GameObject(World& world, std::string name) : world_(&world), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() = default;

bool GameObject::activeInHierarchy() const {
    for (const GameObject* o = this; o; o = o->parent_)
        if (!o->activeSelf_) return false;
    return true;
}

void GameObject::setActive(bool active) {
    if (activeSelf_ == active) return;
    const bool wasActive = activeInHierarchy();
    activeSelf_ = active;
    world_->activationChanged(*this, wasActive);
}

void GameObject::setParent(GameObject* parent, bool keepWorldPose) {
    if (parent == parent_) return;
    assert(parent != this && "an object cannot be its own parent");
    const bool wasActive = activeInHierarchy();
    // Read the world pose before the links change, since a pose worked out through the parent
    // would come out differently afterwards.
    const Vec3 worldPosition = transform_.position();
    const Quat worldRotation = transform_.rotation();
    if (parent_) std::erase(parent_->children_, this);
    parent_ = parent;
    if (parent_) {
        parent_->children_.push_back(this);
        template_ = parent_->template_;
    }
    if (keepWorldPose) transform_.setPositionAndRotation(worldPosition, worldRotation);
    world_->activationChanged(*this, wasActive);
}

GameObject* GameObject::findChild(std::string_view name) const {
    for (GameObject* c : children_)
        if (c->name_ == name) return c;
    return nullptr;
}

// Depth first: with children A and B, a match anywhere below A is returned before B itself is
// looked at.
GameObject* GameObject::findDescendant(std::string_view name) const {
    for (GameObject* c : children_) {
        if (c->name_ == name) return c;
        if (GameObject* below = c->findDescendant(name)) return below;
    }
    return nullptr;
}

GameObject* GameObject::root() {
    GameObject* o = this;
    while (o->parent_) o = o->parent_;
    return o;
}

bool GameObject::survivesSceneChange() const {
    const GameObject* o = this;
    while (o->parent_) o = o->parent_;
    return o->survives_;
}

void GameObject::attach(std::unique_ptr<Component> component) {
    Component& c = *component;
    // The owner and the list entry are set before the world hears of the component, so
    // registration finds it fully attached.
    c.owner_ = this;
    components_.push_back(std::move(component));
    world_->registerComponent(c);
}

void GameObject::collectSubtree(std::vector<GameObject*>& out) {
    out.push_back(this);
    for (GameObject* c : children_) c->collectSubtree(out);
}

}  // namespace engine
