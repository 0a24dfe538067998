#pragma once
// What the simulated advertising service answers, for the whole run (`--ads fill|nofill|off`):
//   Fill    every load succeeds after a short delay, so adverts are available
//   NoFill  the service starts, but every load fails: nothing is ever available
//   Off     the service never starts: no adverts at all, for tests and for players who want none

#include <optional>
#include <string_view>

namespace ads {

enum class AdsMode { Fill, NoFill, Off };

// Read by each service when it starts; fill unless set.
void setMode(AdsMode mode);
AdsMode mode();

std::optional<AdsMode> parseMode(std::string_view text);
std::string_view modeName(AdsMode mode);

}  // namespace ads
