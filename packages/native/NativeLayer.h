#pragma once
// The application's native layer as the game sees it: opening an outside address (browser or store
// application) and quitting. An address is handed to the platform as one argument, never through a
// shell, so whatever it contains cannot run anything.

#include <functional>
#include <string>
#include <string_view>

namespace native {

// Hands `url` to the platform's open-address operation. False when the platform could not open it
// (logged, never shown to the player).
bool openAddress(std::string_view url);

// Asks the running engine to end the loop after this frame; the components get their quit callback.
void quit();

// Tests and headless runs put their own opener in place of the platform's; an empty function restores
// the platform's.
using AddressOpener = std::function<bool(std::string_view url)>;
void setAddressOpener(AddressOpener opener);

}  // namespace native
