/*
 * Gives components their enabling, routines and type names. State changes and routines pass
 * through the owner to its world, so a component without an owner, or on a template, gets no
 * callbacks and runs no routines.
 */
#include "engine/core/Component.h"

#include <cxxabi.h>

#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/World.h"

namespace engine {

std::string demangledTypeName(const char* mangled) {
    int status = 0;
    // The call allocates with malloc, hence the free below. If it fails, the mangled name is used.
    char* plain = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = status == 0 && plain ? plain : mangled;
    std::free(plain);
    // Components are known by their class name alone, without namespaces.
    if (auto colon = name.rfind("::"); colon != std::string::npos) name = name.substr(colon + 2);
    return name;
}

Transform& Component::transform() const { return owner_->transform(); }

bool Component::isActiveAndEnabled() const {
    return enabled_ && owner_ && !owner_->isTemplate() && owner_->activeInHierarchy();
}

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // The flag is already stored, so a component that has not awoken keeps the setting without a
    // callback. Enabling under an inactive object likewise only stores it.
    if (!owner_ || owner_->isTemplate() || !awoken_) return;
    if (enabled && owner_->activeInHierarchy())
        owner_->world().deliverEnable(*this);
    else if (!enabled)
        owner_->world().deliverDisable(*this);
}

RoutineHandle Component::startRoutine(Routine routine) {
    if (!owner_ || owner_->isTemplate() || !owner_->activeInHierarchy()) {
        Log::error("a routine cannot start on " + (owner_ ? owner_->name() : std::string("a detached component")) +
                   ": the object is inactive");
        return {};
    }
    return owner_->world().routines().start(id(), std::move(routine));
}

RoutineHandle Component::startRoutine(std::string_view name) {
    // The lookup reports through found, so an unknown name is logged and returns an empty handle
    // without starting anything.
    bool found = false;
    Routine routine = routineNamed(name, found);
    if (!found) {
        Log::error("no routine named " + std::string(name) + " on " + std::string(typeName()));
        return {};
    }
    return startRoutine(std::move(routine));
}

void Component::stopRoutine(RoutineHandle handle) {
    if (owner_) owner_->world().routines().stop(handle);
}

void Component::stopAllRoutines() {
    if (owner_) owner_->world().routines().stopAllOwnedBy(id());
}

}  // namespace engine
