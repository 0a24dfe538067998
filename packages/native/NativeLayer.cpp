/*
 * Routes addresses to a replaceable opener, or to SDL when none is set, and passes quit requests
 * to the running engine.
 */
#include "NativeLayer.h"

#include <SDL.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace native {

namespace {
// Built on first use and returned by reference, so setAddressOpener can assign through it.
AddressOpener& opener() {
    static AddressOpener custom;
    return custom;
}

bool openWithPlatform(std::string_view url) {
    // SDL starts the system's handler with the address as its single argument (no shell).
    const std::string address(url);
    // SDL needs a null-terminated string, which a string_view does not guarantee.
    if (SDL_OpenURL(address.c_str()) != 0) {
        engine::Log::error("could not open " + address + ": " + SDL_GetError());
        return false;
    }
    return true;
}
}  // namespace

bool openAddress(std::string_view url) {
    engine::Log::info("open address " + std::string(url));
    // Logged but refused before either opener sees it.
    if (url.empty()) return false;
    return opener() ? opener()(url) : openWithPlatform(url);
}

void quit() {
    if (engine::Engine::running()) engine::Engine::current().requestQuit();
}

void setAddressOpener(AddressOpener opener_) { opener() = std::move(opener_); }

}  // namespace native
