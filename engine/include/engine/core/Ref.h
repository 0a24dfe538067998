#pragma once
// Ref<T>: a component's reference to a scene object or component. It holds an id, not a pointer, and
// reads as empty once its target is destroyed, so "the target still exists" is a plain check.
//
// While the engine copies an object tree (instantiate), every Ref copied in that tree is recorded; when
// the copy is complete, Refs that pointed into the original tree are moved to the copy's own objects.
// That is why components must reference each other through Ref, never through raw pointers.

#include <type_traits>

#include "engine/core/Object.h"

namespace engine {

class RefBase;

namespace detail {
// Records the Refs constructed while a tree is being copied. Only the main thread copies trees.
void recordCopiedRef(RefBase* ref);
void forgetCopiedRef(RefBase* ref);
bool copyingTree();
}  // namespace detail

class RefBase {
public:
    RefBase() = default;
    explicit RefBase(ObjectId id) : id_(id) {}
    RefBase(const RefBase& other) : id_(other.id_) {
        if (detail::copyingTree()) detail::recordCopiedRef(this);
    }
    RefBase& operator=(const RefBase& other) {
        id_ = other.id_;
        return *this;
    }
    ~RefBase() {
        if (detail::copyingTree()) detail::forgetCopiedRef(this);
    }

    ObjectId id() const { return id_; }
    void retarget(ObjectId id) { id_ = id; }
    Object* object() const { return ObjectTable::resolve(id_); }
    void reset() { id_ = {}; }

private:
    ObjectId id_;
};

template <class T>
class Ref : public RefBase {
public:
    Ref() = default;
    Ref(T* target) : RefBase(target ? static_cast<const Object*>(target)->id() : ObjectId{}) {}
    Ref(T& target) : Ref(&target) {}
    template <class U, class = std::enable_if_t<std::is_base_of_v<T, U>>>
    Ref(const Ref<U>& other) : RefBase(other) {}

    // The target, or nullptr when it was never set or has been destroyed.
    T* get() const { return static_cast<T*>(object()); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const T* other) const { return get() == other; }
};

}  // namespace engine
