#pragma once
// A behaviour attached to a scene object. The engine calls its lifecycle hooks in this order:
//   awake      once, when its object is first active (for a scene: after every object is created)
//   onEnable   each time it becomes enabled on an active object
//   start      once, before its first update
//   fixedUpdate / update / lateUpdate   every frame (fixed steps first, then update, routines, late)
//   onDisable  each time it stops being enabled on an active object (also before destruction)
//   onDestroy  once, at the end of the frame in which it (or its object) was destroyed, if awoken
//   onApplicationPause when the application goes to the background (true: hidden, its frames
//                      stop until it is back) and when it comes back (false)
//   onApplicationQuit  when the application quits
//
// Game components derive from Behaviour<T> (below), which supplies copying and the type name.

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {

class GameObject;
class Transform;
struct ContactEvent;

// The per-frame hooks a component's class overrides, as bits: the world calls a component only in the
// passes it has a hook for, so a course's hundreds of colliders and meshes cost no frame time.
enum FramePhase : unsigned { kFixedUpdatePhase = 1, kUpdatePhase = 2, kLateUpdatePhase = 4, kEveryFramePhase = 7 };

class Component : public Object {
public:
    ~Component() override = default;
    Component& operator=(const Component&) = delete;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    // Enabled, on an object that is active in its hierarchy, and not a template.
    bool isActiveAndEnabled() const;

    virtual std::unique_ptr<Component> clone() const = 0;
    virtual std::string_view typeName() const = 0;
    // FramePhase bits; Behaviour<T> works them out from T, any other class gets every pass.
    virtual unsigned framePhases() const { return kEveryFramePhase; }
    // Whether the class has a contact hook (onTriggerEnter, onCollisionEnter): the physics pairs the
    // touch volumes riding a body with static scenery only where something there listens.
    virtual bool listensForContacts() const { return true; }

    // Timed routines owned by this component; they end when its object goes inactive or is destroyed.
    RoutineHandle startRoutine(Routine routine);
    // Starts a routine from this class's table of named routines. An unknown name logs an error line
    // and returns an empty handle.
    RoutineHandle startRoutine(std::string_view name);
    void stopRoutine(RoutineHandle handle);
    void stopAllRoutines();

    // Convenience look-ups on this component's object.
    template <class T> T* getComponent() const;
    template <class T> T* getComponentInParent() const;
    template <class T> T* getComponentInChildren() const;

    // Lifecycle hooks, public so systems (physics, UI) can dispatch to them.
    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    virtual void fixedUpdate() {}
    virtual void update() {}
    virtual void lateUpdate() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}
    virtual void onApplicationPause(bool /*paused*/) {}
    virtual void onApplicationQuit() {}
    // Physics enter events, on both parties, with the other party described in the event.
    virtual void onTriggerEnter(const ContactEvent&) {}
    virtual void onCollisionEnter(const ContactEvent&) {}

protected:
    Component() = default;
    // A copy belongs to no object yet and has run no callbacks; it keeps only the enabled flag.
    Component(const Component& other) : Object(other), enabled_(other.enabled_) {}

    // Overridden by Behaviour<T> for classes that publish a table of named routines.
    virtual Routine routineNamed(std::string_view, bool& found) {
        found = false;
        return {};
    }

private:
    friend class GameObject;
    friend class World;

    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    bool enableDelivered_ = false;  // onEnable ran and onDisable has not yet
    bool destroyQueued_ = false;
};

// An entry of a class's table of named routines.
template <class T>
struct NamedRoutine {
    std::string_view name;
    Routine (T::*method)();
};

std::string demangledTypeName(const char* mangled);

// The FramePhase bits of T: a hook counts unless T still has Component's own, which does nothing (a
// pointer to a member names the class that declared it). A hook not visible from here counts.
template <class T>
constexpr unsigned framePhasesOf() {
    using Hook = void (Component::*)();
    unsigned phases = 0;
    if constexpr (requires { &T::fixedUpdate; }) {
        if (!std::is_same_v<decltype(&T::fixedUpdate), Hook>) phases |= kFixedUpdatePhase;
    } else {
        phases |= kFixedUpdatePhase;
    }
    if constexpr (requires { &T::update; }) {
        if (!std::is_same_v<decltype(&T::update), Hook>) phases |= kUpdatePhase;
    } else {
        phases |= kUpdatePhase;
    }
    if constexpr (requires { &T::lateUpdate; }) {
        if (!std::is_same_v<decltype(&T::lateUpdate), Hook>) phases |= kLateUpdatePhase;
    } else {
        phases |= kLateUpdatePhase;
    }
    return phases;
}

// Whether T overrides a contact hook; as above, a hook not visible from here counts.
template <class T>
constexpr bool listensForContactsOf() {
    using ContactHook = void (Component::*)(const ContactEvent&);
    bool listens = false;
    if constexpr (requires { &T::onTriggerEnter; })
        listens = listens || !std::is_same_v<decltype(&T::onTriggerEnter), ContactHook>;
    else
        listens = true;
    if constexpr (requires { &T::onCollisionEnter; })
        listens = listens || !std::is_same_v<decltype(&T::onCollisionEnter), ContactHook>;
    else
        listens = true;
    return listens;
}

// CRTP base of every concrete component. A class may publish routines that can be started by name:
//   static std::span<const NamedRoutine<GameManager>> namedRoutines();
template <class Derived, class Base = Component>
class Behaviour : public Base {
public:
    std::unique_ptr<Component> clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
    std::string_view typeName() const override {
        static const std::string name = demangledTypeName(typeid(Derived).name());
        return name;
    }
    unsigned framePhases() const override { return framePhasesOf<Derived>(); }
    bool listensForContacts() const override { return listensForContactsOf<Derived>(); }

protected:
    Routine routineNamed(std::string_view name, bool& found) override {
        if constexpr (requires { Derived::namedRoutines(); }) {
            for (const NamedRoutine<Derived>& entry : Derived::namedRoutines()) {
                if (entry.name == name) {
                    found = true;
                    return (static_cast<Derived*>(this)->*entry.method)();
                }
            }
        }
        return Base::routineNamed(name, found);
    }
};

}  // namespace engine

#include "engine/core/GameObject.h"

namespace engine {
template <class T> T* Component::getComponent() const { return owner_->template getComponent<T>(); }
template <class T> T* Component::getComponentInParent() const {
    return owner_->template getComponentInParent<T>();
}
template <class T> T* Component::getComponentInChildren() const {
    return owner_->template getComponentInChildren<T>();
}
}  // namespace engine
