/*
 * Owns the game objects and takes their components through awake, enable, start, the per-frame
 * updates, disable and destruction. Callbacks may create, switch off or destroy objects at any
 * point, so the code relies on flags that make a repeated delivery harmless, on ids for starts and
 * destructions that wait, and on index loops over lists that can grow. Inside a batch activation
 * is held back until the outermost endBatch. destroy only marks and queues, and flushDestroyed
 * does the freeing. Templates are stored with the other objects but get none of the callbacks.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <cassert>
#include <unordered_map>

#include "TreeCopy.h"
#include "engine/core/RoutineScheduler.h"

namespace engine {

namespace {
// A start pass may create objects whose own start must still come before their first update; this
// bounds a start that keeps creating starters.
constexpr int kMaximumStartPasses = 16;
}  // namespace

World::World(RoutineScheduler& routines) : routines_(routines) {}

World::~World() { clear(); }

bool World::isLive(const Component& c) {
    const GameObject& o = c.gameObject();
    return !o.isTemplate() && !o.destroyQueued() && !c.destroyQueued_ && o.activeInHierarchy();
}

GameObject& World::createObject(std::string name, GameObject* parent) {
    objects_.push_back(std::make_unique<GameObject>(*this, std::move(name)));
    GameObject& object = *objects_.back();
    if (parent) object.setParent(parent, false);
    // The list keeps plain pointers. They stay good while objects_ grows, since each object is
    // allocated on its own.
    if (batchDepth_ > 0) batched_.push_back(&object);
    return object;
}

GameObject& World::createTemplate(std::string name) {
    objects_.push_back(std::make_unique<GameObject>(*this, std::move(name)));
    GameObject& object = *objects_.back();
    object.template_ = true;
    return object;
}

// Files the component under the phases it asks for, so the update passes visit no others. Outside
// a batch it is awoken at once, if its object is active.
void World::registerComponent(Component& component) {
    components_.push_back(&component);
    const unsigned phases = component.framePhases();
    if (phases & kFixedUpdatePhase) fixedUpdaters_.push_back(&component);
    if (phases & kUpdatePhase) updaters_.push_back(&component);
    if (phases & kLateUpdatePhase) lateUpdaters_.push_back(&component);
    GameObject& owner = component.gameObject();
    if (owner.isTemplate()) return;
    if (batchDepth_ > 0)
        batched_.push_back(&owner);
    else if (owner.activeInHierarchy())
        deliverActivation(owner);
}

void World::beginBatch() { ++batchDepth_; }

void World::endBatch() {
    assert(batchDepth_ > 0 && "endBatch without beginBatch");
    if (--batchDepth_ > 0) return;
    // Awake callbacks may create further objects; those are delivered as they are made.
    std::vector<GameObject*> pending = std::move(batched_);
    // A moved-from vector has no guaranteed content, so it is emptied explicitly.
    batched_.clear();
    // Tested again here because an earlier awake in this loop may have switched off or destroyed a
    // later object. An object can be listed several times, once for itself and once per component;
    // the flags on its components absorb that.
    for (GameObject* object : pending)
        if (!object->isTemplate() && !object->destroyQueued() && object->activeInHierarchy()) deliverActivation(*object);
}

void World::deliverActivation(GameObject& object) {
    // Index loop: an awake may add components to this object.
    for (size_t i = 0; i < object.components_.size(); ++i) {
        Component& c = *object.components_[i];
        if (c.destroyQueued_) continue;
        if (!c.awoken_) {
            c.awoken_ = true;
            c.awake();
        }
        // The awake just run may have switched the object off. The remaining components are then
        // left for its next activation.
        if (!object.activeInHierarchy()) return;
        if (c.enabled_) deliverEnable(c);
    }
}

// enableDelivered_ pairs the callbacks: onEnable is not repeated without an onDisable between, and
// deliverDisable does nothing for a component that was never enabled.
void World::deliverEnable(Component& c) {
    if (c.enableDelivered_) return;
    if (!c.awoken_) {
        c.awoken_ = true;
        c.awake();
        // awake may have disabled the component, which then gets no onEnable for now.
        if (!c.isActiveAndEnabled()) return;
    }
    // Set before the callback, so that a component which disables itself in onEnable still gets
    // its onDisable.
    c.enableDelivered_ = true;
    c.onEnable();
    queueStart(c);
}

void World::deliverDisable(Component& c) {
    if (!c.enableDelivered_) return;
    c.enableDelivered_ = false;
    c.onDisable();
}

void World::queueStart(Component& c) {
    if (c.started_ || c.startQueued_) return;
    c.startQueued_ = true;
    // Queued by id, not by pointer, as the component may be freed before the start pass reaches
    // it.
    pendingStarts_.push_back(c.id());
}

// wasActive is the state in the hierarchy before the change. An object switched on below an
// inactive parent was and stays inactive, so nothing is delivered.
void World::activationChanged(GameObject& object, bool wasActive) {
    if (object.isTemplate()) return;
    const bool isActive = object.activeInHierarchy();
    if (isActive == wasActive) return;
    std::vector<GameObject*> subtree;
    object.collectSubtree(subtree);
    for (GameObject* o : subtree) {
        // Below an object that changed, only those whose own flags allow it change too.
        if (!o->activeSelf_ && o != &object) continue;
        if (isActive) {
            // Skips an object whose own flag is on but which has an inactive object between it and
            // the one that changed.
            if (!o->activeInHierarchy()) continue;
            if (batchDepth_ > 0)
                batched_.push_back(o);
            else
                deliverActivation(*o);
        } else {
            for (auto& c : o->components_) {
                deliverDisable(*c);
                routines_.stopAllOwnedBy(c->id());
            }
        }
    }
}

// Starts queued by a start run in the next pass of the same call. Whatever is left after the last
// pass stays queued for the next call.
void World::runPendingStarts() {
    for (int pass = 0; pass < kMaximumStartPasses && !pendingStarts_.empty(); ++pass) {
        std::vector<ObjectId> starting = std::move(pendingStarts_);
        pendingStarts_.clear();
        for (ObjectId id : starting) {
            auto* c = dynamic_cast<Component*>(ObjectTable::resolve(id));
            if (!c) continue;
            // Cleared before the checks, so a component passed over now can be queued again when
            // it is next enabled.
            c->startQueued_ = false;
            // A component disabled before its start gets it when it is next enabled.
            if (c->started_ || c->destroyQueued_ || !c->isActiveAndEnabled()) continue;
            c->started_ = true;
            c->start();
        }
    }
}

template <class Phase>
void World::forEachStarted(const std::vector<Component*>& callees, Phase phase) {
    // Components added during the pass are skipped: they have not started yet. Indexed, as the pass
    // may add to the list.
    const size_t count = callees.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = callees[i];
        // Tested right before each call, so a component that an earlier one in this pass disabled
        // or destroyed is skipped.
        if (c && c->started_ && !c->destroyQueued_ && !c->gameObject().destroyQueued() && c->isActiveAndEnabled())
            phase(*c);
    }
}

// Pause and quit also reach components that are disabled or on inactive objects. Having been
// awoken is enough.
template <class Callback>
void World::forEachAwokenComponent(Callback callback) {
    const size_t count = components_.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = components_[i];
        if (c && c->awoken_ && !c->gameObject().isTemplate()) callback(*c);
    }
}

void World::fixedUpdate() {
    forEachStarted(fixedUpdaters_, [](Component& c) { c.fixedUpdate(); });
}

void World::update() {
    forEachStarted(updaters_, [](Component& c) { c.update(); });
}

void World::lateUpdate() {
    forEachStarted(lateUpdaters_, [](Component& c) { c.lateUpdate(); });
}

GameObject* World::find(std::string_view name) const {
    // Returns the first match in order of creation. Inactive objects are not found, though
    // liveObjects does list them.
    for (const auto& o : objects_)
        if (!o->isTemplate() && !o->destroyQueued() && o->name() == name && o->activeInHierarchy()) return o.get();
    return nullptr;
}

std::vector<GameObject*> World::liveObjects() const {
    std::vector<GameObject*> live;
    for (const auto& o : objects_)
        if (!o->isTemplate() && !o->destroyQueued()) live.push_back(o.get());
    return live;
}

// Copies an object and its children recursively and notes in copies which new id stands for which
// old one, for objects and components alike. instantiate needs that map complete before it
// redirects references.
GameObject& World::copyTree(const GameObject& original, GameObject* parent, CopyMap& copies) {
    GameObject& copy = createObject(original.name(), nullptr);
    copies[original.id()] = copy.id();
    copy.tag_ = original.tag_;
    copy.activeSelf_ = original.activeSelf_;
    if (parent) copy.setParent(parent, false);
    copy.transform_.localPosition_ = original.transform_.localPosition_;
    copy.transform_.localRotation_ = original.transform_.localRotation_;
    copy.transform_.localScale_ = original.transform_.localScale_;
    ++copy.transform_.sets_;
    for (const auto& c : original.components_) {
        // What is already queued for destruction is not carried into the copy; the same goes for
        // children below.
        if (c->destroyQueued_) continue;
        std::unique_ptr<Component> cloned = c->clone();
        copies[c->id()] = cloned->id();
        copy.attach(std::move(cloned));
    }
    for (GameObject* child : original.children_)
        if (!child->destroyQueued()) copyTree(*child, &copy, copies);
    return copy;
}

GameObject& World::instantiate(const GameObject& original) {
    return instantiate(original, original.transform().position(), original.transform().rotation());
}

GameObject& World::instantiate(const GameObject& original, const Vec3& position, const Quat& rotation) {
    // Holds awake back until the references are redirected and the position is set, so no callback
    // sees a half-finished copy.
    beginBatch();
    CopyMap copies;
    // Opened before any component is cloned, because only Refs copied between begin and end are
    // returned for redirecting.
    detail::beginTreeCopy();
    GameObject& copy = copyTree(original, nullptr, copies);
    // References copied along with the components that named something in the original tree now
    // name its copy; references to anything outside the tree stay as they were.
    for (RefBase* ref : detail::endTreeCopy())
        if (auto it = copies.find(ref->id()); it != copies.end()) ref->retarget(it->second);
    copy.transform_.setPositionAndRotation(position, rotation);
    endBatch();
    return copy;
}

GameObject& World::instantiate(const GameObject& original, GameObject& parent) {
    // An outer batch around the one in the inner instantiate: the depth goes 1, 2, 1 and then 0,
    // so awake runs only after the copy is below its parent.
    beginBatch();
    GameObject& copy = instantiate(original);
    copy.setParent(&parent, false);
    // The inner call gave the copy the original's world position and rotation. Below the new
    // parent it is to have the original's local ones.
    copy.transform_.localPosition_ = original.transform_.localPosition_;
    copy.transform_.localRotation_ = original.transform_.localRotation_;
    ++copy.transform_.sets_;
    endBatch();
    return copy;
}

// The whole subtree is marked at once, which takes it out of updates and searches immediately, but
// only the top object's id is queued. The memory stays valid until flushDestroyed.
void World::destroy(GameObject& object) {
    if (object.destroyQueued_) return;
    std::vector<GameObject*> subtree;
    object.collectSubtree(subtree);
    for (GameObject* o : subtree) o->destroyQueued_ = true;
    destroyQueue_.push_back(object.id());
}

void World::destroy(Component& component) {
    if (component.destroyQueued_) return;
    component.destroyQueued_ = true;
    destroyQueue_.push_back(component.id());
}

// The flag goes on the root, whichever object of the tree was passed in.
void World::keepAcrossScenes(GameObject& object) { object.root()->survives_ = true; }

void World::flushDestroyed() {
    // Repeats because onDisable and onDestroy may destroy more. An id that no longer resolves
    // fails both casts and is passed over.
    while (!destroyQueue_.empty()) {
        std::vector<ObjectId> queued = std::move(destroyQueue_);
        destroyQueue_.clear();
        std::vector<GameObject*> doomed;
        std::vector<Component*> doomedComponents;
        for (ObjectId id : queued) {
            Object* target = ObjectTable::resolve(id);
            if (auto* o = dynamic_cast<GameObject*>(target))
                o->collectSubtree(doomed);
            else if (auto* c = dynamic_cast<Component*>(target))
                doomedComponents.push_back(c);
        }
        destroyNow(std::move(doomed), std::move(doomedComponents));
    }
}

// Works in stages: everything is marked and disabled, then onDestroy runs, and only then is
// anything freed. During the callbacks all the doomed are still in memory, so they can reach one
// another.
void World::destroyNow(std::vector<GameObject*> doomed, std::vector<Component*> doomedComponents) {
    for (GameObject* o : doomed) {
        // Set here too, because unloadScene and clear come straight here without going through
        // destroy, and the clean-up below goes by this flag.
        o->destroyQueued_ = true;
        for (auto& c : o->components_) doomedComponents.push_back(c.get());
    }
    for (Component* c : doomedComponents) {
        c->destroyQueued_ = true;
        deliverDisable(*c);
    }
    for (Component* c : doomedComponents) {
        routines_.stopAllOwnedBy(c->id());
        // A component that was never awoken gets no onDestroy.
        if (c->awoken_ && !c->gameObject().isTemplate()) c->onDestroy();
    }
    // Callbacks are over; now take the doomed out of every list and free them.
    for (std::vector<Component*>* list : {&components_, &fixedUpdaters_, &updaters_, &lateUpdaters_})
        std::erase_if(*list, [](const Component* c) { return !c || c->destroyQueued_; });
    // Frees components removed on their own from an object that stays. The others go with their
    // object. This follows the cleaning of the lists above, which still reads each component's
    // flag.
    for (Component* c : doomedComponents) {
        GameObject& owner = c->gameObject();
        if (!owner.destroyQueued_)
            std::erase_if(owner.components_, [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
    }
    // Only a surviving parent has to drop the child from its list; a doomed parent goes along with
    // its own list.
    for (GameObject* o : doomed)
        if (o->parent_ && !o->parent_->destroyQueued_) std::erase(o->parent_->children_, o);
    std::erase_if(objects_, [](const std::unique_ptr<GameObject>& o) { return o->destroyQueued_; });
}

// Takes effect at once and not through the queue, so the old scene is gone before the next one is
// built.
void World::unloadScene() {
    std::vector<GameObject*> doomed;
    for (const auto& o : objects_)
        if (!o->survivesSceneChange()) doomed.push_back(o.get());
    destroyNow(std::move(doomed), {});
}

void World::applicationPause(bool paused) {
    forEachAwokenComponent([paused](Component& c) { c.onApplicationPause(paused); });
}

void World::applicationQuit() {
    forEachAwokenComponent([](Component& c) { c.onApplicationQuit(); });
}

// Removes everything, including templates and objects kept across scenes. The queues are emptied
// last, since the callbacks may have added ids to them.
void World::clear() {
    std::vector<GameObject*> doomed;
    for (const auto& o : objects_) doomed.push_back(o.get());
    destroyNow(std::move(doomed), {});
    pendingStarts_.clear();
    destroyQueue_.clear();
}

}  // namespace engine
