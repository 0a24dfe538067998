#include "engine/Environment.h"

#include "render/RenderRegistry.h"

namespace engine {

const EnvironmentSettings& Environment::current() {
    static const EnvironmentSettings defaults;
    const Environment* active = EnabledList<Environment>::first();
    return active ? active->settings : defaults;
}

Environment::~Environment() { EnabledList<Environment>::remove(this); }
void Environment::onEnable() { EnabledList<Environment>::add(this); }
void Environment::onDisable() { EnabledList<Environment>::remove(this); }

}  // namespace engine
