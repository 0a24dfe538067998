/*
 * Holds the mode of the whole process in one atomic, Fill at first, and converts modes to and from
 * names. Parsing is exact: "Fill" or an empty text gives nullopt.
 */
#include "AdsMode.h"

#include <atomic>

namespace ads {

namespace {
std::atomic<AdsMode> currentMode{AdsMode::Fill};
}

void setMode(AdsMode mode) { currentMode = mode; }
AdsMode mode() { return currentMode; }

std::optional<AdsMode> parseMode(std::string_view text) {
    if (text == "fill") return AdsMode::Fill;
    if (text == "nofill") return AdsMode::NoFill;
    if (text == "off") return AdsMode::Off;
    return std::nullopt;
}

std::string_view modeName(AdsMode mode) {
    switch (mode) {
    case AdsMode::Fill: return "fill";
    case AdsMode::NoFill: return "nofill";
    case AdsMode::Off: return "off";
    }
    // Reached only by a value outside the enumerators.
    return "fill";
}

}  // namespace ads
