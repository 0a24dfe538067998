// What the web page's own scripts (its tests, tests/web) may ask of the running game, called from
// JavaScript as Module.ccall('stunthaul_pref_int', 'number', ['string'], ['Coins']).

#include <emscripten.h>

#include <cmath>

#include "VehicleController.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/World.h"

namespace {
const vehicle::VehicleController* playerTruck() {
    return engine::Engine::current().world().findObjectOfType<vehicle::VehicleController>();
}
}  // namespace

extern "C" {

// The saved whole number under `key` (0 when absent), as the game reads it.
EMSCRIPTEN_KEEPALIVE int stunthaul_pref_int(const char* key) { return engine::Engine::current().prefs().getInt(key); }

// Whether an object of that name is active in the scene (1) or not, or absent (0): "dialog", "pausePanel".
EMSCRIPTEN_KEEPALIVE int stunthaul_object_active(const char* name) {
    for (const engine::GameObject* object : engine::Engine::current().world().liveObjects())
        if (object->name() == name && object->activeInHierarchy()) return 1;
    return 0;
}

// The steering the player's truck applies this frame (-1 full left to 1 full right), NaN with no truck.
EMSCRIPTEN_KEEPALIVE float stunthaul_truck_steer() {
    const auto* truck = playerTruck();
    return truck ? truck->appliedInput().steer : NAN;
}

// The player's truck's heading, degrees about the vertical as the engine reports it, NaN with no truck.
EMSCRIPTEN_KEEPALIVE float stunthaul_truck_heading() {
    const auto* truck = playerTruck();
    return truck ? truck->transform().eulerAngles().y : NAN;
}
}
