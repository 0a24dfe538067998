// What the web page's own scripts (its tests, tests/web) may ask of the running game, called from
// JavaScript as Module.ccall('stunthaul_pref_int', 'number', ['string'], ['Coins']).

#include <emscripten.h>

#include "engine/Engine.h"

extern "C" {

// The saved whole number under `key` (0 when absent), as the game reads it.
EMSCRIPTEN_KEEPALIVE int stunthaul_pref_int(const char* key) { return engine::Engine::current().prefs().getInt(key); }

}
