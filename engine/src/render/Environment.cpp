/*
 * Lists enabled environments per world and answers with the settings of the first one listed.
 */
#include "engine/render/Environment.h"

#include "engine/core/Engine.h"
#include "render/RenderRegistry.h"

namespace engine {

namespace {
// Stands in when no engine runs, or the world has no lists or no listed environment, so current()
// always has something to refer to.
const EnvironmentSettings kDefaults;
}

const EnvironmentSettings& Environment::current() {
    return Engine::running() ? current(Engine::current().world()) : kDefaults;
}

const EnvironmentSettings& Environment::current(const World& world) {
    const RenderLists* lists = findRenderLists(world);
    const Environment* active = lists ? lists->environments.first() : nullptr;
    return active ? active->settings : kDefaults;
}

void Environment::onEnable() { renderListsOf(gameObject().world()).environments.add(this); }
void Environment::onDisable() { renderListsOf(gameObject().world()).environments.remove(this); }

}  // namespace engine
